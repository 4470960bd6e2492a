/*
 * Formats a message printf-style and writes it as one flushed line on standard output, unless the
 * stem of its source path fails the logFilter prefix test.
 */
#include "core/KEOLogger.h"

#include <cstdarg>
#include <cstdio>

#include "core/KEOStringUtil.h"

std::string KEOLogger::logFilter;

// Cuts at the last slash, then at the last dot of what remains: "gfx/a.b.cpp" gives "a.b".
std::string KEOLogger::SourceStem(const std::string& source) {
    std::string::size_type slash = source.find_last_of('/');
    std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
    std::string::size_type dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void KEOLogger::PrintLog(const std::string& source, const std::string& level, const char* format, ...) {
    std::string stem = SourceStem(source);
    if (!KEOStringUtil::StartsWith(logFilter, stem)) return;
    std::printf("[%s] %-6s ", stem.c_str(), level.c_str());
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}
