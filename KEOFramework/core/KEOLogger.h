#ifndef KEOLOGGER_H
#define KEOLOGGER_H

#include <string>

class KEOLogger {
public:
    // Prints "[stem] LEVEL  message\n" on the standard output when the stem of source starts with
    // logFilter (always, with the empty filter).
    static void PrintLog(const std::string& source, const std::string& level, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static std::string SourceStem(const std::string& source);

    static std::string logFilter;
};

#define KEO_LOG_DEBUG(...) KEOLogger::PrintLog(__FILE__, "DEBUG", __VA_ARGS__)
#define KEO_LOG_INFO(...) KEOLogger::PrintLog(__FILE__, "INFO", __VA_ARGS__)
#define KEO_LOG_WARN(...) KEOLogger::PrintLog(__FILE__, "WARN", __VA_ARGS__)
#define KEO_LOG_ERROR(...) KEOLogger::PrintLog(__FILE__, "ERROR", __VA_ARGS__)

#endif
