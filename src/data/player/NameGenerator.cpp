/*
 * Builds a random name from one or two words and, if there is room, a two-digit number. The first
 * word is drawn freely; its length then limits which lists the second may come from, and the
 * length of both decides whether a number fits. Words are grouped by length, so the limit is kept
 * by choosing a list and not by measuring words or trying again.
 */
#include "data/player/NameGenerator.h"

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/CollectionUtility.h"
#include "framework/SerializableDictionary.h"

#include <stdexcept>

namespace Game::NameGenerator {

using namespace Engine;

namespace {

using GeneratorDictionary = SerializableDictionary<int, std::vector<std::string>>;

// Must match the digits of the number that GenerateName appends, since the room for it is reckoned
// from this.
constexpr int NumberLength = 2;
// A number is added only when the random value is above this.
constexpr float ChanceOfNoNumber = 0.3f;

// The adjacent literals of a list are joined before they are split here, so each piece except the
// last must end in a space; otherwise the words on either side of the break would fuse into one.
std::vector<std::string> Words(std::string_view list) {
    return Text::Split(list, ' ');
}

/// Both words of a name come from these lists, which are keyed by the words' length.
struct Vocabulary {
    // The key is taken as the length of every word in its list and is not checked. A longer word
    // under a key could push a name past its limit. The longest key, 9, is also why a limit of 10
    // always has room for the first word.
    GeneratorDictionary ByLength{
        {8, Words("Aardvark Anaconda Anteater Antelope Capuchin Capybara Cardinal Chipmunk Crayfish Dormouse "
                  "Dotterel Elephant Flamingo Flatworm Hamerkop Hedgehog Kangaroo Kinkajou Lyrebird Mandrill "
                  "Mongoose Mosquito Platypus Porpoise Reindeer Seahorse Squirrel Starling Swiftlet Shrieker "
                  "Guardian Follower Stallion Cockatoo Scorpion Wanderer Gargoyle")},
        {5, Words("Addax Bison Camel Civet Cobra Crane Eagle Eland Finch Gecko Goose Grebe Heron Horse Hyena Koala "
                  "Lemur Llama Loris Louse Macaw Mamba Moose Mouse Okapi Otter Panda Pygmy Quail Quoll Ratel Raven "
                  "Sable Shark Sheep Shrew Skunk Sloth Snail Snake Stoat Stork Tapir Teira Tiger Whale Zebra Crest "
                  "Crown Tooth Frill Skull Voice Sight Grasp Thumb Talon Touch Racer Swoop Snarl Diver Spike Saver "
                  "Cloud Storm Scale Braid Belly Thief Sting Venom Queen Ninja Witch Sword Knife Arrow Puppy Hound "
                  "Robin Viper Bunny Piper Chill Fairy Pixie Rover Raver Glass Flame Cloak Thorn Rider Stone Scowl "
                  "Spear Razor Shirt Shift")},
        {9, Words("Albatross Alligator Angelfish Armadillo Barracuda Butterfly Cassowary Centipede Cockroach "
                  "Cormorant Corncrake Crocodile Crossbill Dragonfly Earthworm Goldfinch Goosander Jellyfish "
                  "Millipede Orangutan Partridge Porcupine Sandpiper Tarantula Lightning")},
        {6, Words("Alpaca Baboon Badger Beaver Beetle Caiman Cicada Coyote Curlew Donkey Dugong Dunlin Falcon "
                  "Ferret Gannet Gentoo Gerbil Gibbon Grivet Grouse Hoopoe Hornet Iguana Impala Jackal Jaguar "
                  "Kitten Lizard Locust Magpie Mantis Marten Monkey Ocelot Osprey Oyster Parrot Pigeon Plover "
                  "Pollan Puffin Quagga Quelea Rabbit Salmon Scarab Serval Shrike Spider Thrush Turkey Turtle "
                  "Walrus Willet Yacare Tongue Singer Howler Shriek Lifter Finger Runner Walker Lasher Carver "
                  "Kicker Roarer Shaker Hunter Weaver Binder Scribe Healer Friend Knight Master Wizard Jester "
                  "Trader Shield Dagger Leader Cougar Weasel Minnow Fisher Raptor Python Condor Oriole Toucan "
                  "Soarer Antler Dragon Sprite Legend Lancer Glazer Ringer Keeper Spirit Sentry Collar Seeker "
                  "Pirate")},
        {3, Words("Ant Ape Bat Bee Bug Cat Cod Cow Dog Eel Elk Emu Fly Fox Gnu Jay Owl Pig Rat Ray Yak Arm Paw Bow "
                  "Cub Boa Gem Elf Cap")},
        {7, Words("Batfish Buffalo Buzzard Caracal Caribou Chamois Cheetah Chicken Cowfish Dogfish Dolphin Echidna "
                  "Gazelle Gemsbok Gerenuk Gharial Giraffe Gorilla Goshawk Guanaco Hamster Herring Kestrel Kouprey "
                  "Leopard Lobster Macaque Mallard Manatee Markhor Meerkat Narwhal Octopus Opossum Ostrich Panther "
                  "Peacock Peafowl Peccary Pelican Penguin Pintail Piranha Polecat Quetzal Raccoon Sardine Skimmer "
                  "Skipper Skylark Tamarin Tarsier Termite Tuatara Unicorn Vendace Wallaby Warbler Wryneck Speaker "
                  "Chanter Chatter Grabber Swisher Crusher Charger Crafter Thunder Stealer Painter Drifter Stinger "
                  "Samurai Warlock Warrior Paladin Fighter Watcher Terrier Sparrow Vulture Mustang Flasher Chiller "
                  "Griffin Pegasus Crystal Lantern Lighter Centaur Catcher Whimsey Quester Serpent")},
        {4, Words("Bear Bird Boar Crab Deer Dove Duck Fish Fowl Frog Gaur Gnat Goat Gull Hare Hawk Lark Lion Lynx "
                  "Manx Mink Mole Moth Newt Oryx Pony Puma Rook Seal Stag Swan Tern Toad Wasp Wolf Worm Wren Head "
                  "Fang Horn Bone Seer Song Wing Hand Foot Palm Dive Muse Snap Hair Nape Dart Spur King Sage Bard "
                  "Bane Mare Crow Carp Brow Mask Hide Hero Ogre Myth Loon Bell Bolt Wyrm Whip Burn Cowl Mark Grin "
                  "Edge Seed Face Mind Vole Boot Drop")},
    };
};

const GeneratorDictionary& WordsByLength() {
    return Global<Vocabulary>().ByLength;
}

/// Never the last element, unless it is the only one.
template <class T>
T Draw(const std::vector<T>& list) {
    // With a single element both bounds are 0 and that element is drawn. The list must not be
    // empty, which is why GetRandomNounOfLength tests for that first. The result is a copy, so it
    // does not depend on how long the list lives.
    return CollectionUtility::GetRandomElement(list, 0, static_cast<int>(list.size()) - 1);
}

std::string GetRandomAdjective() {
    // The length is drawn first and then a word of that length, so a word in a short list comes up
    // more often than one in a long list. The words are the same ones that serve as the second
    // half.
    return Draw(WordsByLength().At(Draw(WordsByLength().Keys())));
}

/// A word shorter than `length`.
std::string GetRandomNounOfLength(int length) {
    // The comparison is strict: for length 8 the keys 3 to 7 remain, so after an eight-letter word
    // and with a limit of 16 the name has at most 15 letters.
    const std::vector<int> lengths =
        CollectionUtility::Where(WordsByLength().Keys(), [=](int key) { return key < length; });
    // For a length of 3 or less no key remains and the name keeps a single word, as when a
    // nine-letter word meets a limit of 12. From a limit of 13 there is always a second word.
    return lengths.empty() ? std::string() : Draw(WordsByLength().At(Draw(lengths)));
}

} // namespace

std::string GenerateName(int maxLength) {
    std::string name = GetRandomAdjective();
    name += GetRandomNounOfLength(maxLength - static_cast<int>(name.size()));
    // With a limit of 16, a name of 13 letters may still take a number and reach 15, while one of
    // 14 may not. Both bounds of the range have two digits, so the number always takes
    // NumberLength characters.
    if (static_cast<int>(name.size()) < maxLength - NumberLength && Random::Value() > ChanceOfNoNumber)
        name += std::to_string(Random::Range(10, 99));
    return name;
}

} // namespace Game::NameGenerator
