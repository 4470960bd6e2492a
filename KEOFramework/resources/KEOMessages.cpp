#include "resources/KEOMessages.h"

const std::string KEOMessages::MESSAGE_FILE_EXT = ".messages";

KEOMessages* KEOMessages::SharedMessages() {
    static KEOMessages messages;
    return &messages;
}

void KEOMessages::SetMessagesIdentifier(const std::string& newIdentifier) { identifier = newIdentifier; }

bool KEOMessages::LoadMessages(const KEOLocale& newLocale) {
    locale = newLocale;
    return LoadMessages();
}

bool KEOMessages::LoadMessages() {
    if (identifier.empty()) return false;
    return Load(GetMessagesFileName());
}

std::string KEOMessages::GetMessagesFileName() const {
    std::string name = identifier;
    if (!locale.GetLanguage().empty()) name += "_" + locale.GetLanguage();
    if (!locale.GetCountry().empty()) name += "_" + locale.GetCountry();
    return name + MESSAGE_FILE_EXT;
}

std::string KEOMessages::GetMessage(const std::string& key) const {
    const std::string& text = GetValue(key);
    return text.empty() ? key : text;
}
