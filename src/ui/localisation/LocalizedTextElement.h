#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "framework/SerializableDictionary.h"

#include <optional>

namespace Game {

/// What a language changes about a label; the rest stays as designed.
struct LocalizedTextParams {
    std::optional<Engine::Vec2> SizeDelta;
    std::optional<Engine::Vec2> AnchoredPosition;
    std::optional<int> FontSize;
    std::optional<Engine::IVec2> FontMinMax;
    std::optional<Engine::Alignment> Alignment;
};

/// Lays the label of its object out differently for some languages.
class LocalizedTextElement : public Engine::Component {
public:
    SerializableDictionary<std::string, LocalizedTextParams> LocalizationParameters; ///< By language code.

    void AdjustTextElementForLocalization(const std::string& languageCode);
    virtual void ApplyParameters(const LocalizedTextParams& parameters);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalizationChanged();

    std::optional<LocalizedTextParams> _defaultParameters; ///< As designed; saved at the first enabling.
};

} // namespace Game
