#include "resources/KEOProperties.h"

#include "resources/KEOFile.h"
#include "resources/KEOFileManager.h"
#include "core/KEOLogger.h"
#include "core/KEOStringUtil.h"
#include "core/KEOTypeConverter.h"

#include <sys/stat.h>
#include <vector>

const std::string KEOProperties::NO_VALUE;

namespace {
const char* const kLineBreakMark = "{n}";

std::string& TrimFront(std::string& text) {
    std::string::size_type first = text.find_first_not_of(" \t");
    text.erase(0, first == std::string::npos ? text.size() : first);
    return text;
}
}  // namespace

KEOProperties::KEOProperties() : skippedBinaryLines(0) {}

KEOProperties::~KEOProperties() {}

bool KEOProperties::IsTextLine(const std::string& line) {
    std::string::size_type end = line.size();
    if (end > 0 && line[end - 1] == '\n') --end;
    if (end > 0 && line[end - 1] == '\r') --end;
    for (std::string::size_type i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return false;
    }
    return true;
}

bool KEOProperties::ParseLine(const std::string& line, std::string* key, std::string* value) {
    std::string body = line;
    bool endsInBreak = !body.empty() && body.back() == '\n';
    if (endsInBreak) body.pop_back();
    // A file saved with CRLF reads like one saved with LF.
    if (!body.empty() && body.back() == '\r') body.pop_back();
    if (body.empty() || body[0] == '#') return false;
    std::string::size_type equals = body.find('=');
    if (equals == std::string::npos) return false;

    std::string keyText = body.substr(0, equals);
    std::string valueText = body.substr(equals + 1);
    KEOStringUtil::Trim(keyText);
    // Blanks in front of the line break belong to the value; only the last line of a file that
    // lacks its break loses them.
    if (endsInBreak)
        TrimFront(valueText);
    else
        KEOStringUtil::Trim(valueText);
    KEOStringUtil::ReplaceAll(valueText, "\n", "");
    KEOStringUtil::ReplaceAll(valueText, kLineBreakMark, "\n");
    *key = keyText;
    *value = valueText;
    return true;
}

std::string KEOProperties::FormatLine(const std::string& key, const std::string& value) {
    std::string text = value;
    KEOStringUtil::ReplaceAll(text, "\n", kLineBreakMark);
    // A key that starts with '#' came from an indented line; written in the first column it would
    // read back as a comment and the entry would be lost.
    const std::string lead = !key.empty() && key[0] == '#' ? " " : "";
    return lead + key + " = " + text + "\n";
}

bool KEOProperties::Load(const std::string& fileName) {
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    if (!manager) return false;
    KEOFile* file = manager->GetFile(fileName);
    if (!file) return false;
    std::string path = file->GetAbsolutePath();
    delete file;
    std::string text;
    if (!KEOFile::ReadWholeFile(path, &text)) {
        // What could not be read may still hold the player's data: no save may replace it.
        unreadableFiles.insert(fileName);
        KEO_LOG_ERROR("'%s' is kept as it is; it will not be replaced by a save.", path.c_str());
        return false;
    }
    unreadableFiles.erase(fileName);
    loadedPath = path;
    skippedBinaryLines = 0;
    std::string key;
    std::string value;
    for (const std::string& line : KEOStringUtil::SplitLines(text)) {
        // Bytes that are not text are damage; read as an entry they would be written back.
        if (!IsTextLine(line))
            ++skippedBinaryLines;
        else if (ParseLine(line, &key, &value))
            SetValue(key, value);
    }
    return true;
}

bool KEOProperties::CanReplace(KEOFileManager* manager, const std::string& fileName) const {
    if (unreadableFiles.count(fileName) > 0) return false;
    // Another object may have met the file; whatever is there must at least be readable.
    std::string target = manager->FileRoot() + fileName;
    struct stat info;
    if (lstat(target.c_str(), &info) != 0) return true;
    std::string ignored;
    return KEOFile::ReadWholeFile(target, &ignored);
}

bool KEOProperties::Save(const std::string& fileName) const {
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    if (!manager) {
        KEO_LOG_ERROR("Could not save '%s': there is no file manager.", fileName.c_str());
        return false;
    }
    std::string target = manager->FileRoot() + fileName;
    if (!CanReplace(manager, fileName)) {
        KEO_LOG_ERROR("Could not save '%s': the file there could not be read, so it is kept as it is.", target.c_str());
        return false;
    }
    // The new content goes to a file beside the old one and replaces it in one rename, so a
    // failure at any point leaves the old file as it was.
    std::string tempName = fileName + ".tmp";
    // The file comes open from its creation and is never opened again by its name, where a link
    // might stand by then.
    KEOFile* file = manager->CreateFile(tempName);
    bool written = file && file->IsOpen();
    if (written) {
        for (const Table::value_type& entry : table) file->Write(FormatLine(entry.first, entry.second));
        written = !file->HasError() && file->Sync();
    }
    const bool created = file != nullptr;
    delete file;
    if (!written) {
        KEO_LOG_ERROR("Could not save '%s': writing failed; the previous file is kept.", target.c_str());
        // Only a file of its own making goes; what kept it from being made (a folder) stays.
        if (created) manager->DeleteFile(tempName);
        return false;
    }
    if (!manager->MoveFile(tempName, fileName, true)) {
        KEO_LOG_ERROR("Could not save '%s': it cannot be replaced; the previous file is kept.", target.c_str());
        manager->DeleteFile(tempName);
        return false;
    }
    return true;
}

const std::string& KEOProperties::GetValue(const std::string& key) const {
    Table::const_iterator found = table.find(key);
    return found == table.end() ? NO_VALUE : found->second;
}

int KEOProperties::GetIntValue(const std::string& key) const { return KEOTypeConverter::ToInt(GetValue(key)); }

bool KEOProperties::GetBoolValue(const std::string& key) const { return KEOTypeConverter::ToBool(GetValue(key)); }

bool KEOProperties::HasValue(const std::string& key) const { return table.find(key) != table.end(); }

void KEOProperties::SetValue(const std::string& key, const std::string& value) { table[key] = value; }

void KEOProperties::SetValue(const std::string& key, const char* value) { table[key] = value ? value : ""; }

void KEOProperties::SetValue(const std::string& key, int value) { table[key] = KEOTypeConverter::ToString(value); }

void KEOProperties::SetValue(const std::string& key, bool value) { table[key] = KEOTypeConverter::ToString(value); }

void KEOProperties::RemoveValue(const std::string& key) { table.erase(key); }

void KEOProperties::Clear() { table.clear(); }

unsigned KEOProperties::GetCount() const { return static_cast<unsigned>(table.size()); }
