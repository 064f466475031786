#pragma once
// One voice line: the audio clip and the localization term of its subtitle. The clip is named, not loaded:
// the audio layer looks it up when the line plays.

#include <string>

#include "engine/content/Fields.h"

namespace MainGame::Data::Phrases {

class PhraseData {
public:
    static void Describe(engine::Fields<PhraseData>& f) {
        f.Field("_clip", &PhraseData::_clip).Field("_message", &PhraseData::_message);
    }

    PhraseData() = default;
    PhraseData(std::string clip, std::string message)
        : _clip(std::move(clip)), _message(std::move(message)) {}

    [[nodiscard]] const std::string& Clip() const { return _clip; }
    [[nodiscard]] std::string Message() const { return _message; }

private:
    std::string _clip;
    std::string _message;
};

}  // namespace MainGame::Data::Phrases
