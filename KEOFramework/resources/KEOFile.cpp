/*
 * Wraps a stdio stream for reading and writing regular files, with whole-file helpers on top. Open
 * goes through OpenRegularFile, which refuses everything but regular files, while OpenNew creates
 * a file that must not exist yet. A null stream means closed, and the reading and writing methods
 * then do nothing or return an empty result. The size is measured on opening and is not updated by
 * writes. ReadWholeFile and WriteNewFile each use a local object, whose destructor closes the
 * stream on every way out.
 */
#include "resources/KEOFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/KEOLogger.h"

namespace {
// One place is set aside as for a terminating zero, so ReadLine returns at most 1023 bytes.
const unsigned kLineBufferSize = 1024;

const char* ModeOf(KEOFileAccess access) {
    switch (access) {
        case KEO_FILE_ACCESS_READ: return "rb";
        case KEO_FILE_ACCESS_WRITE: return "wb";
        case KEO_FILE_ACCESS_APPEND: return "ab";
    }
    return nullptr;
}

// These flags have to agree with ModeOf. fdopen neither creates nor truncates a file, so both must
// happen in open.
int OpenFlagsOf(KEOFileAccess access) {
    switch (access) {
        case KEO_FILE_ACCESS_READ: return O_RDONLY;
        case KEO_FILE_ACCESS_WRITE: return O_WRONLY | O_CREAT | O_TRUNC;
        case KEO_FILE_ACCESS_APPEND: return O_WRONLY | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

const char* const kLinkLoop = "its symbolic links form a loop or nest too deeply";

// Why open failed at path, from its error number; a link whose target is gone is named as such.
std::string OpenFailure(const std::string& path, int number) {
    // open reports ENOENT for a missing file and for a link without a target; lstat tells them
    // apart. The error number comes in as an argument, so lstat cannot overwrite it.
    struct stat info;
    const bool leadsNowhere =
        (number == ENOENT || number == ENOTDIR) && lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    return leadsNowhere ? KEOFile::LEADS_NOWHERE : KEOFile::ErrorText(number);
}

// Opens regular files only. A folder, a named pipe or a device where a file is expected would
// fail oddly or block the game, so it is refused with a warning; the reason goes to error.
std::FILE* OpenRegularFile(const std::string& path, KEOFileAccess access, std::string* error) {
    const char* mode = ModeOf(access);
    if (!mode) {
        *error = "unknown access mode";
        return nullptr;
    }
    struct stat info;
    // A failing stat is passed over on purpose: a file to be written may not exist yet, and for
    // other cases open supplies the reason.
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        *error = KEOFile::NOT_A_REGULAR_FILE;
        KEO_LOG_WARN("'%s' is not a regular file; it is not opened.", path.c_str());
        return nullptr;
    }
    // Without blocking, in case a pipe took the file's place since the check.
    int fd = open(path.c_str(), OpenFlagsOf(access) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = OpenFailure(path, errno);
        return nullptr;
    }
    // fstat asks about the file that was really opened, so a change at the path since the first
    // check makes no difference.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        *error = KEOFile::NOT_A_REGULAR_FILE;
        KEO_LOG_WARN("'%s' is not a regular file; it is not opened.", path.c_str());
        return nullptr;
    }
    // Not blocking was wanted for the opening alone; the stream is to read and write in the
    // ordinary way.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = fdopen(fd, mode);
    // When fdopen fails the descriptor still belongs to this function and is closed here. On
    // success the stream owns it, and fclose closes both.
    if (!stream) {
        *error = std::strerror(errno);
        close(fd);
    }
    return stream;
}
}  // namespace

const char* const KEOFile::NOT_A_REGULAR_FILE = "it is not a regular file";
const char* const KEOFile::LEADS_NOWHERE = "it is a symbolic link that leads nowhere";

std::string KEOFile::ErrorText(int number) { return number == ELOOP ? kLinkLoop : std::strerror(number); }

// Nothing is opened here; the object only remembers the name until Open or OpenNew is called.
KEOFile::KEOFile(const std::string& fileName, KEOFileType type)
    : stream(nullptr),
      fileName(fileName),
      type(type),
      access(static_cast<KEOFileAccess>(0)),
      size(0),
      openErrorNumber(0) {}

KEOFile::~KEOFile() { CloseStream(); }

std::string KEOFile::GetAbsolutePath() { return fileName; }

// Any stream already open is closed first, so an object holds one at most. A failure leaves its
// text in openError; openErrorNumber is filled in by OpenNew alone.
bool KEOFile::Open(KEOFileAccess newAccess) {
    CloseStream();
    access = newAccess;
    openError.clear();
    openErrorNumber = 0;
    stream = OpenRegularFile(fileName, newAccess, &openError);
    if (!stream) return false;
    MeasureSize();
    return true;
}

bool KEOFile::OpenNew() {
    CloseStream();
    access = KEO_FILE_ACCESS_WRITE;
    size = 0;
    openError.clear();
    openErrorNumber = 0;
    // O_EXCL makes the check for an existing file and the creation one step. Two callers can
    // therefore not both get the name, and an existing file is not truncated.
    int fd = open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        // errno is saved at once, because later calls may change it; WriteNewFile needs the number
        // to recognise a name that is taken.
        openErrorNumber = errno;
        openError = std::strerror(openErrorNumber);
        return false;
    }
    stream = fdopen(fd, "wb");
    if (!stream) {
        openErrorNumber = errno;
        openError = std::strerror(openErrorNumber);
        close(fd);
        return false;
    }
    return true;
}

bool KEOFile::Open(const std::string& name, KEOFileAccess newAccess) {
    SetFilename(name);
    return Open(newAccess);
}

void KEOFile::Close() { CloseStream(); }

void KEOFile::CloseStream() {
    if (!stream) return;
    std::fflush(stream);
    std::fclose(stream);
    stream = nullptr;
}

// Finds the size by going to the end and back to the former position. If the stream cannot tell or
// seek, size stays as it was.
void KEOFile::MeasureSize() {
    long position = std::ftell(stream);
    if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return;
    long end = std::ftell(stream);
    std::fseek(stream, position, SEEK_SET);
    if (end >= 0) size = static_cast<unsigned>(end);
}

void KEOFile::Seek(int position) {
    if (stream) std::fseek(stream, position, SEEK_SET);
}

void KEOFile::SeekToEnd() {
    if (stream) std::fseek(stream, 0, SEEK_END);
}

int KEOFile::Tell() { return stream ? static_cast<int>(std::ftell(stream)) : -1; }

// The end is noticed only once a read has run into it, so an empty file just opened is not yet at
// its end. A closed file counts as ended, which stops reading loops.
bool KEOFile::EoF() { return stream == nullptr || std::feof(stream) != 0; }

unsigned KEOFile::Size() { return size; }

void KEOFile::LogReadErrorIfAny() {
    if (std::ferror(stream)) KEO_LOG_ERROR("Error reading file '%s': %d", fileName.c_str(), std::ferror(stream));
}

unsigned KEOFile::Read(char* buffer, unsigned count) {
    if (!stream || !buffer) return 0;
    unsigned got = static_cast<unsigned>(std::fread(buffer, 1, count, stream));
    // A short count can simply mean the end of the file, so only a real stream error is logged.
    if (got < count) LogReadErrorIfAny();
    return got;
}

// The buffer needs room for Size() bytes. Reading starts at the current position, not at the
// beginning.
unsigned KEOFile::ReadAll(char* buffer) { return Read(buffer, size); }

unsigned KEOFile::Write(const char* buffer, unsigned count) {
    if (!stream || !buffer) return 0;
    for (unsigned i = 0; i < count; ++i) {
        if (std::fputc(static_cast<unsigned char>(buffer[i]), stream) == EOF) {
            KEO_LOG_ERROR("Could not write to file '%s': %d", fileName.c_str(), std::ferror(stream));
            // The index of the byte that failed equals the number of bytes the stream accepted
            // before it.
            return i;
        }
    }
    return count;
}

std::string KEOFile::Read() {
    if (!stream || size == 0) return std::string();
    std::string text(size, '\0');
    // The text is cut to what was really read, which is less than size when the position was
    // already past the start.
    text.resize(Read(text.data(), size));
    return text;
}

std::string KEOFile::ReadLine() {
    std::string line;
    if (!stream) return line;
    // The line break stays in the result, so a blank line is "\n" and an empty string means the
    // end or an error. A longer line comes in pieces of up to 1023 bytes, of which only the last
    // can end in a line break.
    while (line.size() < kLineBufferSize - 1) {
        int c = std::getc(stream);
        if (c == EOF) {
            LogReadErrorIfAny();
            break;
        }
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return line;
}

void KEOFile::Write(const std::string& text) {
    if (!stream) return;
    // Written by length, so zero bytes inside the text are kept, unlike in WriteLine.
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
        KEO_LOG_ERROR("Could not write string to file '%s': %d", fileName.c_str(), std::ferror(stream));
    }
}

void KEOFile::WriteLine(const std::string& text) {
    if (!stream) return;
    // The text ends at an embedded zero byte, as the one zero-terminated string that is written.
    std::string line = text.substr(0, text.find('\0')) + LineSeparator();
    if (std::fputs(line.c_str(), stream) == EOF) {
        KEO_LOG_ERROR("Could not write string to file '%s': %d", fileName.c_str(), std::ferror(stream));
    }
}

std::string KEOFile::LineSeparator() { return "\n"; }

char KEOFile::LineSeparatorChar() { return '\n'; }

bool KEOFile::Sync() {
    if (!stream) return false;
    // fflush hands the stream's buffer to the system and fsync then asks for it to reach the disk;
    // the other way round, buffered bytes would be missed.
    if (std::fflush(stream) != 0 || fsync(fileno(stream)) != 0) {
        KEO_LOG_ERROR("Could not write file '%s' to the disk: %s", fileName.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool KEOFile::HasError() const { return stream && std::ferror(stream) != 0; }

void KEOFile::SetFilename(const std::string& name) { fileName = name; }

// On failure the reason is logged and contents is left untouched.
bool KEOFile::ReadWholeFile(const std::string& path, std::string* contents, unsigned maxBytes) {
    KEOFile file(path, KEO_FILE_TYPE_FILE);
    std::string reason;
    std::string text;
    if (!file.Open(KEO_FILE_ACCESS_READ)) {
        reason = file.GetOpenError();
    } else if (file.Size() > maxBytes) {
        reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // Read to the end rather than trusting the size: some regular files report 0.
        char chunk[16384];
        std::size_t got;
        // Stopping once the text exceeds the limit bounds the memory even if the file grows while
        // it is read: at most one chunk goes past maxBytes. A file of exactly maxBytes is
        // accepted.
        while (text.size() <= maxBytes && (got = std::fread(chunk, 1, sizeof chunk, file.stream)) > 0) {
            text.append(chunk, got);
        }
        if (std::ferror(file.stream))
            reason = std::strerror(errno);
        else if (text.size() > maxBytes)
            reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
    }
    if (!reason.empty()) {
        KEO_LOG_ERROR("Could not read '%s': %s.", path.c_str(), reason.c_str());
        return false;
    }
    contents->swap(text);
    return true;
}

KEONewFileResult KEOFile::WriteNewFile(const std::string& path, const std::string& contents) {
    KEOFile file(path, KEO_FILE_TYPE_FILE);
    if (!file.OpenNew()) {
        // O_EXCL meets a link as it is, so a link to nowhere counts as taken too.
        if (file.openErrorNumber == EEXIST) return KEO_NEW_FILE_NAME_TAKEN;
        KEO_LOG_ERROR("Could not create file '%s': %s", path.c_str(), file.openError.c_str());
        return KEO_NEW_FILE_FAILED;
    }
    file.Write(contents);
    // Write returns nothing for a string, so a failed write shows only in the stream's error flag.
    // Sync follows because buffered data can still fail on its way to the disk.
    const bool written = !file.HasError() && file.Sync();
    file.Close();
    if (written) return KEO_NEW_FILE_WRITTEN;
    // The file is of this call's own making, so removing it cannot take anyone else's.
    unlink(path.c_str());
    return KEO_NEW_FILE_FAILED;
}

// The caller owns the stream and closes it with fclose. error may be null; otherwise it is
// overwritten, with an empty string on success.
std::FILE* KEOFile::OpenReadStream(const std::string& path, std::string* error) {
    std::string reason;
    std::FILE* stream = OpenRegularFile(path, KEO_FILE_ACCESS_READ, &reason);
    if (error) *error = reason;
    return stream;
}
