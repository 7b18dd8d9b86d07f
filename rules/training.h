#pragma once

#include "game.h"

namespace brawlvex {

// One click of the training button.
void Train(Game& game);

// One tick of the skill poll: rewrites the skill line and grants a training
// improvement when the click count stands at the next scheduled value.
void PollSkill(Game& game, MessageBox& box);

// "Your Skill as of now is <skill>", as the polls write it.
Text SkillLine(std::int16_t skill);

// Whether a tick of the skill poll now would open its box.
bool SkillBoxDue(const Game& game);

}  // namespace brawlvex
