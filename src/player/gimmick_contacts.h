// The hero against the gimmicks. Their outlines are already in his collision set, so his move
// never enters them; this pass, run inside his update right after the outlines are added and
// before his ground test, makes him ride them: snapped onto a rising lift, carried by a sliding
// one, riding and tipping the falling floor, turned with a rotating bar, tilting the seesaw; and
// pushed out of, crushed by and cut by the crushers and the bladed pillar.
#pragma once

// One pass over the gimmick table in slot order. Writes his position, vy, on_ground, hit points
// and invulnerability, and the gimmicks' rider_flag and the seesaw's speed and timer, which the
// gimmicks' motion reads next frame.
void update_gimmick_contacts();
