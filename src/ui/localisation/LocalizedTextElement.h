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
    struct Layout {
        Engine::Vec2 SizeDelta;
        Engine::Vec2 AnchoredPosition;
        int FontSize = 0;
        Engine::IVec2 FontMinMax;
        Engine::Alignment TextAlignment{};
    };

    void OnLocalizationChanged();
    /// The label's layout as designed, saved when first needed: at the first enabling at the latest.
    const Layout& DesignedLayout();

    std::optional<Layout> _designed;
};

} // namespace Game
