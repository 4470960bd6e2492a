#ifndef AUDIOTESTSUPPORT_H
#define AUDIOTESTSUPPORT_H

#include <string>

#include <gtest/gtest.h>

#include "resources/KEOResourceManager.h"
#include "core/KEOTimer.h"

// Puts the clock on virtual time and gives every test an empty resource catalogue.
class VirtualClockTest : public ::testing::Test {
protected:
    static const unsigned START_MILLIS = 100000;

    void SetUp() override { KEOTimerUseVirtualClock(true, START_MILLIS); }
    void TearDown() override {
        KEOResourceManager::SharedResourceManager()->FreeAllResources();
        KEOResourceManager::DeleteResourceManager();
        KEOTimerUseVirtualClock(false);
    }

    static void Advance(unsigned ms) { KEOTimerAdvanceVirtualClock(ms); }
    static KEOResourceManager* Resources() { return KEOResourceManager::SharedResourceManager(); }
};

// Collects what is written to the standard output (where the log goes) while it lives.
class LogCapture {
public:
    LogCapture() { ::testing::internal::CaptureStdout(); }
    ~LogCapture() {
        if (!taken) ::testing::internal::GetCapturedStdout();
    }
    std::string Take() {
        taken = true;
        return ::testing::internal::GetCapturedStdout();
    }

private:
    bool taken = false;
};

inline int CountOccurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Log lines of the audio code (the effects, the music, their files and decoder errors).
inline int CountAudioLogLines(const std::string& text) {
    int count = 0;
    for (const char* stem : {"[OALAudio]", "[OALMusic]", "[OALUtil]", "[OggFileStream]"}) {
        count += CountOccurrences(text, stem);
    }
    return count;
}

#endif
