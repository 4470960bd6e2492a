/*
 * Turns interleaved float samples into a complete Ogg Vorbis stream held in a byte vector, with
 * libvorbis compressing and libogg cutting the result into pages. Encode emits the three header
 * packets first, then feeds the samples through in chunks, moving finished packets into the stream
 * and copying completed pages out through AppendPage. SerialFor derives a repeatable stream serial
 * from a name.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>

namespace {
// libogg owns the page memory and may reuse it on a later call to the stream, so the bytes are
// copied out at once.
void AppendPage(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}
}  // namespace

int OggVorbisWriter::SerialFor(const std::string& id) {
    unsigned hash = 2166136261u;  // FNV-1a
    for (unsigned char c : id) {
        hash = (hash ^ c) * 16777619u;
    }
    // Dropping the top bit keeps the serial non-negative as an int.
    return static_cast<int>(hash & 0x7FFFFFFF);
}

std::vector<unsigned char> OggVorbisWriter::Encode(const std::vector<float>& samples, int channels, int rate,
                                                   float quality, int serial) {
    std::vector<unsigned char> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        std::fprintf(stderr, "quillabee_baker: the Vorbis encoder refused %d channels at %d Hz\n", channels, rate);
        vorbis_info_clear(&info);
        // A refused setup gives the caller an empty vector.
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces out even a partly filled page, so the audio starts on a fresh page as Vorbis
    // in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        AppendPage(out, page);
    }

    const long frames = static_cast<long>(samples.size() / channels);
    const long chunk = 4096;
    long position = 0;
    bool finished = false;
    while (!finished) {
        // 10000 frames go in as 4096, 4096 and 1808; the next count is 0 and marks the end.
        const long count = std::min(chunk, frames - position);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) {
                for (int c = 0; c < channels; ++c) {
                    buffer[c][i] = samples[(position + i) * channels + c];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            position += count;
        } else {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        }
        // The encoder holds samples back for its overlapping blocks, so one chunk may yield no
        // block or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page)) {
                        finished = true;
                    }
                }
            }
        }
        if (count <= 0 && !finished) {
            // Everything is handed over; whatever the stream still holds is its last page.
            while (ogg_stream_flush(&stream, &page) != 0) {
                AppendPage(out, page);
            }
            finished = true;
        }
    }

    // The block and the DSP state were set up from info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
