/*
 * Turns the JSON files of the catalogue into item collections and VIP packs. `ReadCollection`
 * walks one file, fills the fields that items share through `ReadCommon`, then calls the reader
 * for that kind of item, which builds its model or material and its icon. `Load` runs this for
 * hats, uniforms, balls and stadiums, adds one built-in body and one environment, and reads the
 * packs last, because they refer to items already loaded. A runtime error on the way is rethrown
 * with the file and the entry it came from.
 */
#include "content/items/Catalogue.h"

#include "content/art/Materials.h"
#include "content/art/Named.h"
#include "content/art/Paints.h"
#include "content/ball/BallLooks.h"
#include "content/ball/BallTemplate.h"
#include "content/effects/Effects.h"
#include "content/items/Hats.h"
#include "content/items/ItemIcons.h"
#include "content/items/Kit.h"
#include "content/items/SetEffects.h"
#include "content/pitch/PitchTemplate.h"
#include "content/stadiums/StadiumLooks.h"
#include "content/stadiums/StadiumStyle.h"
#include "engine/core/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;

namespace {

// The words that the "unlock" field of an entry may hold, and the requirement each one stands for.
constexpr Named<RequirementType> Unlocks[] = {
    {"coins", RequirementType::Coin},
    {"level", RequirementType::Level},
    {"video", RequirementType::Ad},
    {"progress", RequirementType::NewProgressSystem},
};

std::string TextOf(const Json& entry, std::string_view key) {
    return Required(entry, key, &Json::AsString);
}

Color ColorOf(const Json& entry, std::string_view key) {
    return Required(entry, key, &Json::AsColor);
}

/// Such as "Hats/BobbleHat" for the hat that the catalogue calls "Bobble Hat".
std::string NameTermOf(std::string_view category, std::string_view name) {
    std::string term(category);
    term += '/';
    // Starting as true raises the first letter. Any character that is not a letter or digit is
    // dropped and makes the next one start a word, so "Cat's Eye" gives "CatSEye".
    bool wordStarts = true;
    for (const char letter : name) {
        // The cast matters: `std::isalnum` has undefined behaviour for negative values, which a
        // plain `char` can hold for non-ASCII bytes.
        const bool alphanumeric = std::isalnum(static_cast<unsigned char>(letter)) != 0;
        if (alphanumeric)
            term += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        wordStarts = !alphanumeric;
    }
    return term;
}

// Has to run before the reader for the item's kind, since those readers use `Name` and
// `SetPieceOf`.
void ReadCommon(const Json& entry, CustomizationItemData& item) {
    item.Name = TextOf(entry, "name");
    // What the analytics call the item: its own description where the catalogue gives one, else its name.
    item.Description = entry["description"].AsString().value_or(item.Name);
    item.Tier = static_cast<ItemTier>(Required(entry, "tier", &Json::AsInt));
    item.RequirementType = FindNamed(Unlocks, TextOf(entry, "unlock"), "way to unlock");
    // A level is demanded just for items unlocked by level; for others a "level" in the entry is
    // ignored.
    if (item.RequirementType == RequirementType::Level)
        item.Level = Required(entry, "level", &Json::AsInt);
    item.SetPieceOf = entry["set"].AsString().value_or("");
    // Premium is not a field of its own in the data: being a piece of a set is what makes an item
    // premium.
    item.IsPremiumItem = !item.SetPieceOf.empty();
}

void ReadHat(const Json& entry, HatItemData& hat) {
    const std::shared_ptr<Mesh> shape = Mesh::Generated(FindHat(TextOf(entry, "model")));
    // The closure holds shared pointers to the mesh and the material, so both live as long as the
    // template can still build hats. The icon is made from the same mesh.
    hat.RegularModel = Template(hat.Name, [shape, surface = Materials::Lit()](SceneObject& root) {
        root.AddChild("Model").Add<MeshRenderer>(shape, surface, true);
    });
    hat.Icon = ItemIcons::OfHat(shape);
}

void ReadUniform(const Json& entry, UniformItemData& uniform) {
    uniform.MainColor = ColorOf(entry, "main");
    uniform.AltColor = ColorOf(entry, "alt");
    // Sleeves fall back to the main colour and boots to ink; the remaining fields must be in the
    // entry. The main and alternative colours are taken from the item, so they must be read first.
    const Kit kit{.Pattern = TextOf(entry, "pattern"),
                  .Main = uniform.MainColor,
                  .Alt = uniform.AltColor,
                  .Sleeves = entry["sleeves"].AsColor().value_or(uniform.MainColor),
                  .Shorts = ColorOf(entry, "shorts"),
                  .Socks = ColorOf(entry, "socks"),
                  .Boots = entry["boots"].AsColor().value_or(Paints::Ink),
                  .Number = Required(entry, "number", &Json::AsInt)};
    uniform.UniformMaterial = kit.MakeMaterial();
    uniform.Icon = ItemIcons::OfUniform(uniform.UniformMaterial);
    // Only a uniform carries the effect of its set, and only when `ReadCommon` found a "set" in
    // the entry.
    if (!uniform.SetPieceOf.empty())
        uniform.SetEffect = MakeSetEffect(uniform.Name, uniform.MainColor, uniform.AltColor);
}

BallLooks LooksOf(const Json& entry) {
    return BallLooks(FindBallPattern(TextOf(entry, "pattern")),
                     {ColorOf(entry, "main"), ColorOf(entry, "alt"), ColorOf(entry, "accent")},
                     entry["trail"].AsColor().value_or(Paints::White));
}

void ReadBall(const Json& entry, BallItemData& ball) {
    // The model and the icon come from the same looks, which keeps the icon true to the ball.
    const BallLooks looks = LooksOf(entry);
    ball.RegularModel = MakeBallTemplate(ball.Name, looks);
    ball.Icon = ItemIcons::OfBall(looks);
}

void ReadStadium(const Json& entry, GameFieldItemData& stadium) {
    const StadiumStyle style = FindStadiumStyle(TextOf(entry, "style"));
    stadium.FieldPrefab = MakePitchTemplate(stadium.Id, style);
    stadium.SkyboxMaterial = StadiumLooks::MakeSky(style);
    stadium.Icon = ItemIcons::OfStadium(style);
}

std::string Capitalized(std::string text) {
    // The text must not be empty, as `front` on an empty string is undefined. The callers pass
    // fixed category names.
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

// The category name gives both the file and the prefix of the name term: "hats" reads
// "catalogue/hats.json" and yields terms such as "Hats/BobbleHat". The item type `T` is deduced
// from the reader passed in.
template <class T>
CustomizationItemCollection ReadCollection(const std::string& category, void (*readItem)(const Json&, T&)) {
    const std::string file = "catalogue/" + category + ".json";
    CustomizationItemCollection collection{.Category = category};
    for (const Json& entry : Assets::ReadJson(file).Items()) {
        try {
            T& item = collection.Add<T>(Required(entry, "id", &Json::AsInt));
            ReadCommon(entry, item);
            item.NameTerm = NameTermOf(Capitalized(category), item.Name);
            readItem(entry, item);
            // The icon is set by `readItem`, so this copy has to come after it.
            item.SelectedSprite = item.Icon;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}, item {}: {}", file, entry["id"].ToText(), error.what()));
        }
    }
    return collection;
}

/// The catalogue's entry of that id.
Json EntryOf(const std::string& category, int id) {
    for (const Json& entry : Assets::ReadJson("catalogue/" + category + ".json").Items()) {
        // An entry without a readable id holds an empty optional here, which equals no number, so
        // it is passed over.
        if (entry["id"].AsInt() == id)
            return entry;
    }
    throw std::runtime_error(fmt::format("there is no {} {}", category, id));
}

SetBonuses BonusesOf(const Json& entry) {
    // A bonus that the entry leaves out counts as zero, so a pack lists only those it grants.
    const auto bonus = [&](std::string_view key) { return entry[key].AsFloat().value_or(0.0f); };
    return {.AgilityBonus = bonus("agility"),
            .StrengthBonus = bonus("strength"),
            .ShootingPowerBonus = bonus("shootingPower"),
            .SpeedBonus = bonus("speed"),
            .IncomeBonus = bonus("income")};
}

/// Packs of the listed items; one without a region is the rest of the world's, or with "groups" of several, is for
/// everywhere.
void ReadPacks(Catalogue& catalogue) {
    for (const Json& entry : Assets::ReadJson("catalogue/packs.json").Items()) {
        const std::string id = TextOf(entry, "id");
        try {
            const int hatId = Required(entry, "hat", &Json::AsInt);
            const int uniformId = Required(entry, "uniform", &Json::AsInt);
            const int ballId = Required(entry, "ball", &Json::AsInt);
            // Looks a piece up by id and by set together. An item that exists but names another
            // set, or none, is refused, so packs and items must agree about who belongs to whom.
            const auto piece = [&](const CustomizationItemCollection& collection, int itemId) {
                const auto found = std::ranges::find_if(
                    collection.Items, [&](const auto& item) { return item->Id == itemId && item->SetPieceOf == id; });
                if (found == collection.Items.end())
                    throw std::runtime_error(fmt::format("{} {} is not a piece of it", collection.Category, itemId));
                return Ref<CustomizationItemData>(found->get());
            };
            // The uniform must stay first in `Customizations`: the cast below takes the front
            // element for a `UniformItemData` without a check.
            VipPackData pack{.PackId = id,
                             .Region = entry["region"].AsString().value_or(""),
                             .SetBonuses = BonusesOf(entry["bonuses"]),
                             .Customizations = {piece(catalogue.Uniforms, uniformId), piece(catalogue.Hats, hatId),
                                                piece(catalogue.Balls, ballId)}};
            const auto& uniform = static_cast<const UniformItemData&>(*pack.Customizations.front());
            // The thumbnail needs the hat's model name and the ball's looks, which are read again
            // from their catalogue entries; the uniform's material is taken from the loaded item.
            pack.Thumbnail = ItemIcons::OfOutfit(Mesh::Generated(FindHat(TextOf(EntryOf("hats", hatId), "model"))),
                                                 uniform.UniformMaterial, LooksOf(EntryOf("balls", ballId)));
            const std::vector<Json> groups = entry["groups"].Items();
            for (const Json& entryOfGroup : groups) {
                const int number = entryOfGroup.AsInt().value_or(0);
                // The first pack to mention a group creates it, and later packs join it. A group
                // number that is no integer counts as group 0.
                if (!catalogue.VipGroups.ContainsKey(number))
                    catalogue.VipGroups.Add(number, {});
                VipItems& group = catalogue.VipGroups.At(number);
                // A region decides first. Without one, a pack with groups 1 and 2 is filed under
                // its id in both, while a pack with just group 1 becomes that group's
                // `RestOfTheWorld`, replacing an earlier one. A pack without groups is filed
                // nowhere.
                if (!pack.Region.empty())
                    group.RegionalDictionary.Add(pack.Region, pack);
                else if (groups.size() > 1)
                    group.NoneRegionalDictionary.Add(pack.PackId, pack);
                else
                    group.RestOfTheWorld = pack;
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("catalogue/packs.json, pack {}: {}", id, error.what()));
        }
    }
}

} // namespace

Catalogue Catalogue::Load(const Template& body) {
    Catalogue catalogue{.Hats = ReadCollection("hats", ReadHat),
                        .Uniforms = ReadCollection("uniforms", ReadUniform),
                        .Balls = ReadCollection("balls", ReadBall),
                        .Stadiums = ReadCollection("stadiums", ReadStadium),
                        .Environments = {.Category = "environments"},
                        .Bodies = {.Category = "bodies"}};
    // The readers receive only the entry and the item, so the body is handed to the uniforms once
    // they are loaded.
    for (const std::shared_ptr<CustomizationItemData>& uniform : catalogue.Uniforms.Items)
        static_cast<UniformItemData&>(*uniform).BodyPrefab = body;

    auto& figure = catalogue.Bodies.Add<BodyItemData>(0);
    figure.Name = "Footballer";
    figure.NameTerm = NameTermOf("Bodies", figure.Name);
    figure.Body = body;

    auto& environment = catalogue.Environments.Add<CustomizationItemData>(0);
    environment.Name = "Match Day";
    environment.NameTerm = NameTermOf("Environments", environment.Name);
    // Borrows the first stadium's icon, so the stadium catalogue must hold at least one entry.
    environment.Icon = environment.SelectedSprite = catalogue.Stadiums.Items.front()->Icon;
    ReadPacks(catalogue);
    return catalogue;
}

} // namespace Game
