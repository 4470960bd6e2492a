#ifndef OALUTIL_H
#define OALUTIL_H

#include <string>

// Takes the pending OpenAL error. Logs it at ERROR with message and returns true when there was
// one; without an error returns false (and, unless quiet, says so at DEBUG).
bool CheckALError(const char* message, bool quiet = true);

// Logs a vorbisfile error code at ERROR with message; always true.
bool CheckOGGError(int code, const char* message);

// The text of an OpenAL error code, empty for codes that have none.
const char* ALErrorText(int code);
// The text of a vorbisfile error code, empty for codes that have none.
const char* OGGErrorText(int code);

// Hands size bytes of PCM to buffer; false when OpenAL refused them. Uses the static-buffer
// extension when the OpenAL library has one, so the buffer plays data in place and data must
// outlive the buffer; otherwise the samples are copied and *copied (when given) is set.
bool SetALBufferDataStatic(int buffer, int format, void* data, int size, int frequency, bool* copied = nullptr);

#endif
