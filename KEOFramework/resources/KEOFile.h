#ifndef KEOFILE_H
#define KEOFILE_H

#include <cstdio>
#include <string>

enum KEOFileType { KEO_FILE_TYPE_FILE = 0, KEO_FILE_TYPE_DIRECTORY = 1 };

// Open modes: read "rb", write "wb" (creates or empties the file), append "ab".
enum KEOFileAccess { KEO_FILE_ACCESS_READ = 1, KEO_FILE_ACCESS_WRITE = 3, KEO_FILE_ACCESS_APPEND = 7 };

// What became of a file that was to be made new: a name that is taken is no failure of the disk,
// so a caller may try another.
enum KEONewFileResult { KEO_NEW_FILE_WRITTEN, KEO_NEW_FILE_NAME_TAKEN, KEO_NEW_FILE_FAILED };

// A thin object over one buffered stdio stream. Read and write errors are logged and the
// operation returns what it managed; nothing is thrown.
class KEOFile {
public:
    KEOFile(const std::string& fileName, KEOFileType type);
    // Closes a stream that is still open, so buffered writes are never lost.
    virtual ~KEOFile();

    virtual std::string GetAbsolutePath();
    // Closes an open stream first; the size is measured on opening. A directory is refused.
    virtual bool Open(KEOFileAccess access);
    virtual bool Open(const std::string& fileName, KEOFileAccess access);
    // Creates the file and opens it for writing. Refused when anything stands at the path already,
    // a symbolic link included, so nothing is ever written through a link planted in its place.
    bool OpenNew();
    virtual void Close();
    virtual void Seek(int position);
    virtual void SeekToEnd();
    // -1 without a stream.
    virtual int Tell();
    // True once a read has met the end; standing at the end is not enough.
    virtual bool EoF();
    virtual unsigned Size();
    virtual unsigned Read(char* buffer, unsigned count);
    // Reads Size() bytes into a buffer that holds at least that many; appends no terminating zero.
    virtual unsigned ReadAll(char* buffer);
    virtual unsigned Write(const char* buffer, unsigned count);
    // The rest of the file from the current position, at most Size() bytes.
    virtual std::string Read();
    // At most 1023 bytes up to and including "\n"; a longer line comes in chunks. Empty at the end.
    virtual std::string ReadLine();
    virtual void Write(const std::string& text);
    virtual void WriteLine(const std::string& text);
    virtual std::string LineSeparator();
    virtual char LineSeparatorChar();

    // Pushes buffered bytes to the disk (flush, then fsync); false, with an ERROR, when either fails.
    bool Sync();
    void SetFilename(const std::string& fileName);
    bool IsOpen() const { return stream != nullptr; }
    // Whether a read or write on the open stream has failed.
    bool HasError() const;
    KEOFileType GetType() const { return type; }
    KEOFileAccess GetAccess() const { return access; }
    // Why the last Open failed; empty after a successful one.
    const std::string& GetOpenError() const { return openError; }

    // Reads a whole regular file of at most maxBytes into contents; false, with an ERROR naming
    // the file and the reason, for anything else (contents is then left alone).
    static bool ReadWholeFile(const std::string& path, std::string* contents, unsigned maxBytes = MAX_WHOLE_FILE_BYTES);
    // A read stream over a regular file, for readers that take stdio streams; null (error says
    // why) for anything else. The caller closes it.
    static std::FILE* OpenReadStream(const std::string& path, std::string* error);
    // Writes contents to a file made new at path, as OpenNew makes it, and pushes it to the disk.
    // Whatever stands at the path, a link or a folder included, leaves the name taken and nothing
    // written; a file it made and could not fill is removed again, with an ERROR.
    static KEONewFileResult WriteNewFile(const std::string& path, const std::string& contents);
    // Larger than anything the game ships, far below what a damaged size would ask for.
    static const unsigned MAX_WHOLE_FILE_BYTES = 64u * 1024u * 1024u;
    // Why a file cannot be opened, in the words of the reasons above: the system's text for the
    // error number, a loop of symbolic links named as such.
    static std::string ErrorText(int number);
    // The reason given for a folder, a pipe or a device where a file is expected.
    static const char* const NOT_A_REGULAR_FILE;
    // The reason given for a symbolic link whose target is gone.
    static const char* const LEADS_NOWHERE;

private:
    void CloseStream();
    void MeasureSize();
    void LogReadErrorIfAny();

    std::FILE* stream;
    std::string fileName;
    KEOFileType type;
    KEOFileAccess access;
    unsigned size;
    std::string openError;
    // The system's error number behind openError, 0 after a successful open.
    int openErrorNumber;
};

#endif
