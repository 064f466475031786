/*
 * Matches nicknames without regard to case by lowering both sides with ToLower. Lookup lowers the
 * stored names as it scans, so it works whether or not ValidateInput has already rewritten the
 * table with lowered keys.
 */
#include "game/game_state/data/StreamersCollection.h"

#include <cstdint>

#include "engine/core/Exception.h"

namespace MainGame::Data {

std::string StreamersCollection::ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += lead >= 'A' && lead <= 'Z' ? static_cast<char>(lead + 0x20) : static_cast<char>(lead);
            continue;
        }
        // The letters that have a case here are all two bytes long in UTF-8.
        const bool twoBytes = (lead & 0xE0) == 0xC0 && i + 1 < text.size() &&
                              (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        // Anything else, such as a three-byte character or a broken sequence, is copied byte by
        // byte unchanged.
        if (!twoBytes) {
            out += text[i];
            continue;
        }
        // Cyrillic Р is D0 A0: this gives 0x420, the shift makes it 0x440, and it is written back
        // as D1 80, so the lead byte can change too.
        std::uint32_t c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        // 0xD7 is the multiplication sign, which has no case; adding 0x20 would turn it into the
        // division sign.
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
            c += 0x20;  // Latin-1
        } else if (c >= 0x410 && c <= 0x42F) {
            c += 0x20;  // Cyrillic А..Я
        } else if (c >= 0x400 && c <= 0x40F) {
            c += 0x50;  // Cyrillic Ѐ..Џ
        }
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        ++i;
    }
    return out;
}

bool StreamersCollection::TryGetMaterialBy(std::string_view nickname, std::string& material) const {
    const std::string key = ToLower(nickname);
    for (const auto& [name, logo] : _streamers) {
        if (ToLower(name) == key) {
            material = logo;
            return true;
        }
    }
    return false;
}

bool StreamersCollection::ValidateInput() {
    // Built aside, so a clash such as Ann and ANN throws with the table still intact.
    Streamers lowered;
    for (const auto& [name, logo] : _streamers) {
        std::string key = ToLower(name);
        if (lowered.find(key) != lowered.end()) {
            throw engine::ArgumentException("An item with the same key has already been added. Key: " + key);
        }
        lowered.emplace(std::move(key), std::string(logo));
    }
    _streamers = std::move(lowered);
    return true;
}

}  // namespace MainGame::Data
