#ifndef OALUTIL_H
#define OALUTIL_H

#include <string>

typedef struct vorbis_info vorbis_info;

// Takes the pending OpenAL error. Logs it at ERROR with message and returns true when there was
// one; without an error returns false (and, unless quiet, says so at DEBUG).
bool CheckALError(const char* message, bool quiet = true);

// Logs a vorbisfile error code at ERROR with message; always true.
bool CheckOGGError(int code, const char* message);

// The text of an OpenAL error code, empty for codes that have none.
const char* ALErrorText(int code);
// The text of a vorbisfile error code, empty for codes that have none.
const char* OGGErrorText(int code);

// The sample rates the sound path plays, in Hz. OpenAL takes a rate as an int from 1 Hz, while a
// Vorbis header may claim any rate up to 2^32 - 1; audio is recorded at no more than 384 kHz, so
// a file that claims more is damaged and is refused before its rate reaches OpenAL.
const long LOWEST_PLAYABLE_RATE = 1;
const long HIGHEST_PLAYABLE_RATE = 384000;

// Whether a decoded stream is mono or stereo at a playable rate; otherwise false, with an ERROR
// that names the file: kind ("Sound", "Music") file 'path' and what it holds.
bool CheckPlayableFormat(const vorbis_info* info, const char* kind, const std::string& path);

// Hands size bytes of PCM to buffer; false when OpenAL refused them. Uses the static-buffer
// extension when the OpenAL library has one, so the buffer plays data in place and data must
// outlive the buffer; otherwise the samples are copied and *copied (when given) is set.
bool SetALBufferDataStatic(int buffer, int format, void* data, int size, int frequency, bool* copied = nullptr);

#endif
