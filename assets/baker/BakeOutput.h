#pragma once

#include <atomic>
#include <string>
#include <vector>

// The bundle folder the baker writes into. A file whose bytes are already on disk is left alone,
// so an unchanged picture keeps its time stamp and nothing downstream sees a change.
class BakeOutput {
public:
    explicit BakeOutput(std::string directory);

    bool Write(const std::string& name, const std::vector<unsigned char>& bytes);
    bool Write(const std::string& name, const std::string& text);

    int GetWrittenCount() const { return written; }
    int GetUnchangedCount() const { return unchanged; }
    bool HasFailed() const { return failed; }
    const std::string& GetDirectory() const { return directory; }

private:
    bool IsAlreadyOnDisk(const std::string& path, const std::vector<unsigned char>& bytes) const;

    std::string directory;
    std::atomic<int> written{0};
    std::atomic<int> unchanged{0};
    std::atomic<bool> failed{false};
};
