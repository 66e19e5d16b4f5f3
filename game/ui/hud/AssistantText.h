// The assistant's mission paragraphs, one per level of each episode (element n - 1 is level n).
#pragma once

#include <array>
#include <string>

struct AssistantText {
  static const std::array<std::string, 14> InstructionEp1;
  static const std::array<std::string, 9> InstructionEp2;
  static const std::array<std::string, 5> InstructionEp3;

  // The paragraph of a level of an episode (0 and 1 both mean the first); "" for a level the
  // table has no text for.
  static std::string instruction(int episode, int level);
  // Element `element` of the first episode's table, "" past either end.
  static std::string instructionEp1At(int element);
};
