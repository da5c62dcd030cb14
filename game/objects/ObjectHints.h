#pragma once
// The pieces of the level objects' hints and set-up that several classes share.
#include <cstdint>
#include <string>

#include "game/scene/Resources.h"

// The level's stock; empty without a level.
const cResources& LevelStock();
// "Price: " and the price against the stock, the amounts the stock cannot pay coloured.
std::string PriceLine(const cResources& price);
// The text of the key, a line break, and the price line; without a price only the text (which may
// be empty), without a text only the price line.
std::string PriceHint(const std::string& sKey, const cResources& price);
// 100 money: what a firefighter or a cop costs to put out a fire or drive out an occupant.
const cResources& RescuePrice();
// Seconds a sprite area plays once: its frames over its rate; 0 for a missing area.
float GetSpritePlayTime(const std::string& sArea);
// The colour darkened by the shade (0..1) on red, green and blue, fully opaque; unchanged at 1.
uint32_t ShadeColour(uint32_t uColour, float fShade);
