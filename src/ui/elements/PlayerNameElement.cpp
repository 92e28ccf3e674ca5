/*
 * Keeps the name field tidy while it is edited and stores the name when editing ends. Each edit is
 * trimmed and put in capitals, and the end of editing either saves the field's text or restores
 * the stored name. The placeholder follows the stored name.
 */
#include "ui/elements/PlayerNameElement.h"

#include "data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/text/Culture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace Game {
using namespace Engine;

namespace {

constexpr int MinNameLength = 3;

// Counts UTF-16 units: a two-byte letter gives 1 + 0 = 1, and a four-byte character 2 + 0 + 0 + 0
// = 2.
int Utf16Length(const std::string& utf8) {
    int length = 0;
    for (const unsigned char byte : utf8) {
        const bool continuesLetter = (byte & 0xc0) == 0x80;
        const bool beginsPair = byte >= 0xf0;
        length += beginsPair ? 2 : continuesLetter ? 0 : 1;
    }
    return length;
}

} // namespace

void PlayerNameElement::OnStart() {
    PlayerName->TextChanged.Subscribe(this, &PlayerNameElement::GetPlayerName);
    PlayerName->EditEnded.Subscribe(this, &PlayerNameElement::SavePlayerName);
    PlayerName->SetText(PlayerData::Instance().PlayerName());
    ShowPlaceholder();
    PlayerData::Stats()["PlayerName"].Changed.Subscribe(this, &PlayerNameElement::ShowPlaceholder);
}

void PlayerNameElement::ShowPlaceholder() {
    PlaceholderText->SetText(PlayerData::Instance().PlayerName());
}

void PlayerNameElement::GetPlayerName(const std::string& name) {
    std::string tidy = Culture::Current().ToUpper(Text::Trim(name));
    // Text that is already tidy is not written back, so a write that reports a change itself
    // cannot go round for ever.
    if (tidy != PlayerName->Text())
        PlayerName->SetText(std::move(tidy));
}

void PlayerNameElement::SavePlayerName(const std::string&) {
    if (Utf16Length(PlayerName->Text()) < MinNameLength)
        PlayerName->SetText(PlayerData::Instance().PlayerName());
    else
        PlayerData::Instance().SetPlayerName(PlayerName->Text());
}

} // namespace Game
