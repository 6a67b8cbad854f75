// The hero against the gimmicks. Their outlines join his collision set, so his move never enters
// them; this pass, run inside his update right after the outlines are added and before his
// ground test, makes him ride them: snapped onto a rising lift, carried by a sliding one, riding
// and tipping the falling floor, turned with a rotating bar, tilting the seesaw; and pushed out
// of, crushed by and cut by the crushers and the bladed pillar. The hero's update reaches it
// through his gimmick_riding hook (player/player.h), which the stage set-up installs: the
// gimmicks live a floor above him.
#pragma once

#include "player/collision.h"

// The gimmicks' part of the hero's update, in both of his modes: their outlines added to his
// collision set after the terrain, then the pass below.
void ride_gimmicks();

// One pass over the gimmick table in slot order. Writes his position, vy, on_ground, hit points
// and invulnerability, and the gimmicks' rider_flag and the seesaw's speed and timer, which the
// gimmicks' motion reads next frame. `terrain` marks the hero's collision set where the terrain
// ends and the gimmick outlines begin: every move the pass makes stops at the terrain.
void update_gimmick_contacts(ObstacleMark terrain);
