// Every code a stage row can hold, named for what it does. A code is the tile's two Shift-JIS
// bytes as (first << 8) | second; comparing codes is comparing these numbers. A code that is
// not listed here is empty space to every reader of the map.
#pragma once

#include "text/sjis.h"
#include "world/stage_map.h"

// ---- Terrain and scenery ---------------------------------------------------------------

constexpr TileCode TILE_EMPTY = tile_code("　");
constexpr TileCode TILE_GROUND = tile_code("．");
constexpr TileCode TILE_BLOCK = tile_code("Ｂ");
// 45-degree slopes, named for the side they rise towards.
constexpr TileCode TILE_SLOPE_RISING_RIGHT = tile_code("／");
constexpr TileCode TILE_SLOPE_RISING_LEFT = tile_code("＼");
// Gentle slopes span two tiles: Ｃ then Ｄ falls to the right, Ｅ then Ｆ rises to the right.
constexpr TileCode TILE_GENTLE_FALL_UPPER = tile_code("Ｃ");
constexpr TileCode TILE_GENTLE_FALL_LOWER = tile_code("Ｄ");
constexpr TileCode TILE_GENTLE_RISE_LOWER = tile_code("Ｅ");
constexpr TileCode TILE_GENTLE_RISE_UPPER = tile_code("Ｆ");
// Fills the upper right half of its tile; solid in area 1 only.
constexpr TileCode TILE_CEILING_WEDGE = tile_code("//");
// Earth drawn under slopes; nothing stands on it.
constexpr TileCode TILE_SLOPE_FILL = tile_code("＊");
constexpr TileCode TILE_DECORATION = tile_code("**");
// Solid only to a body coming down on it from above.
constexpr TileCode TILE_ONE_WAY = tile_code("ス");
// An invisible obstacle point at the tile's centre.
constexpr TileCode TILE_COLLISION_POINT = tile_code("Ｐ");
constexpr TileCode TILE_LADDER = tile_code("梯");
constexpr TileCode TILE_SPIKES = tile_code("針");

// ---- Interactive tiles -----------------------------------------------------------------

constexpr TileCode TILE_SIGN_1 = tile_code("ｶ1");
constexpr TileCode TILE_SIGN_2 = tile_code("ｶ2");
constexpr TileCode TILE_SIGN_3 = tile_code("ｶ3");
constexpr TileCode TILE_SIGN_4 = tile_code("ｶ4");
constexpr TileCode TILE_SIGN_5 = tile_code("ｶ5");
constexpr TileCode TILE_SIGN_6 = tile_code("ｶ6");
constexpr TileCode TILE_SIGN_7 = tile_code("ｶ7");
constexpr TileCode TILE_SAVE_POINT = tile_code("Ｓ");
constexpr TileCode TILE_WARP_DOOR = tile_code("ﾄ1");
constexpr TileCode TILE_BOSS_DOOR = tile_code("ﾄ2");
// Stands in a boss room and opens once its boss is defeated.
constexpr TileCode TILE_EXIT_DOOR = tile_code("ﾄ3");
// The chests of area 1.
constexpr TileCode TILE_CHEST_HO = tile_code("宝");
constexpr TileCode TILE_CHEST_00 = tile_code("00");
constexpr TileCode TILE_CHEST_01 = tile_code("01");
constexpr TileCode TILE_CHEST_02 = tile_code("02");
// The chests of areas 2 and 3. ﾀ2 is the treasure in area 3 and the end-of-game chest before.
constexpr TileCode TILE_CHEST_TA1 = tile_code("ﾀ1");
constexpr TileCode TILE_TREASURE = tile_code("ﾀ2");
constexpr TileCode TILE_CHEST_TA3 = tile_code("ﾀ3");
constexpr TileCode TILE_CHEST_TA4 = tile_code("ﾀ4");
constexpr TileCode TILE_CHEST_TA5 = tile_code("ﾀ5");

// ---- Actors, spawned from the map when a stage is entered --------------------------------

constexpr TileCode TILE_WALKER = tile_code("ハ");
constexpr TileCode TILE_STALKER = tile_code("キ");
constexpr TileCode TILE_PATROLLER = tile_code("ｷ2");
constexpr TileCode TILE_GUNNER = tile_code("ア");
constexpr TileCode TILE_TRIPLE_GUNNER = tile_code("イ");
constexpr TileCode TILE_FLYER = tile_code("Ａ");
constexpr TileCode TILE_TURRET = tile_code("弾");
constexpr TileCode TILE_BOSS_1 = tile_code("ボ");
constexpr TileCode TILE_BOSS_2 = tile_code("BS");
constexpr TileCode TILE_BOSS_3 = tile_code("B3");

constexpr TileCode TILE_ELDER = tile_code("爺");
constexpr TileCode TILE_GENTLEMAN = tile_code("紳");
constexpr TileCode TILE_GIRL = tile_code("女");

constexpr TileCode TILE_RISING_LIFT = tile_code("上");
constexpr TileCode TILE_SLIDING_LIFT = tile_code("右");
constexpr TileCode TILE_ROTATING_BAR = tile_code("回");
constexpr TileCode TILE_ROTATING_BAR_TURNED = tile_code("転");
constexpr TileCode TILE_COUNTER_BAR = tile_code("廻");
constexpr TileCode TILE_COUNTER_BAR_TURNED = tile_code("周");
constexpr TileCode TILE_SEESAW = tile_code("傾");
constexpr TileCode TILE_FALLING_FLOOR = tile_code("落");
constexpr TileCode TILE_CRUSHER = tile_code("潰");
constexpr TileCode TILE_CRUSHER_LOWERED = tile_code("ﾂ2");
constexpr TileCode TILE_SLIDING_PILLAR = tile_code("剣");
