/*
 * Looks up the assistant's mission paragraph for an episode and a level. The texts sit in three
 * fixed tables; instruction picks the table by episode and turns the level, counted from 1, into
 * an element counted from 0. Both public lookups go through the at helper, which checks the range
 * and answers a miss with an empty string. The tables are constant, so a result depends only on
 * the arguments.
 */
#include "game/ui/hud/AssistantText.h"

// Position is the only link between a paragraph and its level, so one inserted in the middle moves
// the later ones to other levels. The size in the type has to follow the list: a surplus entry
// does not compile, but a shortage does and leaves empty strings at the end.
const std::array<std::string, 14> AssistantText::InstructionEp1 = {
    "You are standing outside of your house, you need to enter the House.",
    "There is a fidget spinner in your Bed Room. You need to collect it and play with it",
    "Good Job!! Now go to the Game Room. And play with Pool",
    "There is a puppy outside of your house, You need to go out through Game Room window and play with him",
    "Your mom and dad are about to reach from shopping, You have to enter the study room using Ladder before "
    "they reach",
    "There is a game console room upstairs, You need to go to the game console and play any game",
    "Mom locked the main door of the house, that you can't go towards swimming pool. So your goal is to find "
    "alternate way and go into the swimming pool",
    "In fridge, there is a chocolate cake. You have to eat it by avoiding your mom",
    "Mom has hidden chocolates in kitchen. You have to find a way to reach there and get chocolates.",
    "Your puppy loves chocolates, Go feed him some chocolates that you got earlier by avoiding your mom",
    "Your parents bought you new Bicycle, Your goal is to avoid your parents and ride on Bicycle.",
    "Dad bought new perfume for mom, You have to go to bathroom and try her new perfume.",
    "You have to watch you favorite TV show, So sneak into your mom's room.",
    "Collect Remote Plane from your bedroom. And play with it outside the house",
};

// Adjacent literals join with nothing between them, so the space before a closing quote keeps the
// words apart. The comma ends a paragraph: leaving one out would merge two levels' texts and leave
// the last element empty.
const std::array<std::string, 9> AssistantText::InstructionEp2 = {
    "You have to steal girl doll to annoy Mrs. Bramble. Which is on some Bed under this kind of blanket.So you "
    "have to find it.",
    "Mrs. Bramble like chocolates very much. So you have to steal these chocolates but first you have to find "
    "the key of this room on the first floor",
    "You have to make Mrs. Bramble feel horror.So first get the key of the shed door which is under the mat of "
    "the main door and then get a thing from the box and place it in the kitchen.",
    "you have to get the pictures of Mrs. Bramble as a child from this side table. But first you have to find "
    "the key of this room in these kind of cupboards on first floor",
    "This chandler is about to fall.So you have to take Mrs. Bramble near it just before it falls to scare "
    "her.You can do this by finding a cat outside the house and placing it over the sofa.",
    // the later levels' own missions
    "Mrs. Bramble's gardener has her oil can in his pocket. Tap him at the flower beds to make him drop it, then "
    "pour the oil on the hall floor she crosses. The greenhouse has chilli for her soup and her armchair, and a "
    "rubber snake.",
    "Mrs. Bramble has a tea party in the front garden. Spoil it: a thorny rose stem on her wicker chair, the "
    "bucket from the shed over the main door, or the watering basket over the bird bath. Rosie would love a rose.",
    "It is tea time for Mrs. Bramble. Swap her cookies for the burnt ones, smash the air conditioner with the "
    "hammer from the shed, or hide a mouse trap in her chocolate jar. Her tea bottle and her armchair are waiting "
    "too.",
    "Explore the House...!!! Every prank of Mrs. Bramble's house is ready. Set them in any order you like, and "
    "keep out of her sight.",
};

// The last two paragraphs end in a line break that is part of the text and reaches the caller.
const std::array<std::string, 5> AssistantText::InstructionEp3 = {
    "Enter the house carefully and find the door to mystery",
    "She seems suspicious person , Find the rockets inside her house",
    "Find secret lever to open a hidden door in wall.  Rumors are these are locker for drugs",
    "There is a secret basement in this house. Find out.\n",
    "There is a prison in basement. You have to find and take its pictures\n",
};

namespace {
// N is deduced from the table passed in, so tables of different sizes share one check that follows
// their length.
template <std::size_t N>
std::string at(const std::array<std::string, N>& table, int element) {
  // The sign is tested before the cast, because -1 as std::size_t would be a huge index and
  // operator[] does not check. With N = 5, element 4 gives the last paragraph, while 5 and -1 give
  // "".
  return element >= 0 && element < static_cast<int>(N) ? table[static_cast<std::size_t>(element)] : std::string();
}
}  // namespace

// An episode other than 2 or 3 falls through to the first table. For example (2, 9) reads element
// 8, the "Explore the House" text, while (3, 6) asks for element 5 of a table of five and gives
// "".
std::string AssistantText::instruction(int episode, int level) {
  if (episode == 2) return at(InstructionEp2, level - 1);
  if (episode == 3) return at(InstructionEp3, level - 1);
  return at(InstructionEp1, level - 1);
}

// The element counts from 0 here, so instructionEp1At(0) is the same paragraph as instruction(1,
// 1).
std::string AssistantText::instructionEp1At(int element) { return at(InstructionEp1, element); }
