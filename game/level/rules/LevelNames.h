/*
 * These constants are the keys by which the rule tables recognise a level: each table row holds
 * one, and the lookups compare it with the current level's name as text. A mistyped constant fails
 * to compile, while a mistyped literal in a table would just never match. Being inline, they can
 * be included by many source files without clashing, and as views of string literals they stay
 * valid for the whole run.
 */
#pragma once
// The names of the levels that have rules of their own (a level's name is its number as text). Only
// the tables of this room use them.
#include <string_view>

// The leading zeros belong to the name, since the comparison is of text and not of numbers: "2"
// would not match "002".
inline constexpr std::string_view kLevel002 = "002";
inline constexpr std::string_view kLevel003 = "003";
inline constexpr std::string_view kLevel005 = "005";
inline constexpr std::string_view kLevel101 = "101";
inline constexpr std::string_view kLevel103 = "103";
inline constexpr std::string_view kLevel105 = "105";
inline constexpr std::string_view kLevel107 = "107";
inline constexpr std::string_view kLevel110 = "110";
// Compared directly when the dust colour is chosen, because its dust differs from what its first
// digit would give.
inline constexpr std::string_view kLevel200 = "200";
inline constexpr std::string_view kLevel207 = "207";
inline constexpr std::string_view kLevel209 = "209";
inline constexpr std::string_view kLevel211 = "211";
inline constexpr std::string_view kLevel303 = "303";
inline constexpr std::string_view kLevel308 = "308";
inline constexpr std::string_view kLevel311 = "311";
inline constexpr std::string_view kLevel401 = "401";
inline constexpr std::string_view kLevel403 = "403";
inline constexpr std::string_view kLevel404 = "404";
inline constexpr std::string_view kLevel408 = "408";
inline constexpr std::string_view kLevel601 = "601";
inline constexpr std::string_view kLevel604 = "604";
inline constexpr std::string_view kLevel605 = "605";
inline constexpr std::string_view kLevel611 = "611";
inline constexpr std::string_view kLevel613 = "613";
inline constexpr std::string_view kLevel616 = "616";
inline constexpr std::string_view kLevel617 = "617";
inline constexpr std::string_view kLevel618 = "618";
inline constexpr std::string_view kLevel619 = "619";
inline constexpr std::string_view kLevel623 = "623";
inline constexpr std::string_view kLevel624 = "624";
inline constexpr std::string_view kLevel626 = "626";
inline constexpr std::string_view kLevel627 = "627";
inline constexpr std::string_view kLevel629 = "629";
inline constexpr std::string_view kLevel630 = "630";
inline constexpr std::string_view kLevel631 = "631";
inline constexpr std::string_view kLevel634 = "634";
inline constexpr std::string_view kLevel635 = "635";
inline constexpr std::string_view kLevel636 = "636";
inline constexpr std::string_view kLevel640 = "640";
inline constexpr std::string_view kLevel642 = "642";
inline constexpr std::string_view kLevel644 = "644";
inline constexpr std::string_view kLevel646 = "646";
inline constexpr std::string_view kLevel647 = "647";
inline constexpr std::string_view kLevel648 = "648";
inline constexpr std::string_view kLevel649 = "649";
inline constexpr std::string_view kLevel655 = "655";
// In the evacuation table this level shares group 617 with level 617, so its own number cannot be
// taken for its group.
inline constexpr std::string_view kLevel659 = "659";
inline constexpr std::string_view kLevel661 = "661";
inline constexpr std::string_view kLevel664 = "664";
inline constexpr std::string_view kLevel669 = "669";
