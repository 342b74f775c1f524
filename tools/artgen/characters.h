// The two player characters: Eddie (a round, furry ball of a critter) and Murphy (a tall,
// egg-shaped critter with a quill on his head), in every pose the game shows.
#pragma once

#include "artgen/package_builder.h"

namespace qm::artgen {

enum class Hero { Eddie, Murphy };
enum class Facing { Front, Back, Left, Right };

struct Pose {
    Facing facing = Facing::Front;
    float bob = 0;        // pixels up (+) or down (-)
    float squash = 0;     // >0 wider and lower, <0 taller
    float step = 0;       // -1..1: which foot is forward
    float lookX = 0;      // pupils, -1..1
    float blink = 0;      // 0 open .. 1 shut
    float lean = 0;       // pushing: pixels leaned towards the facing side
    bool strain = false;  // pushing face
    bool dead = false;    // out of lives
};

// One frame of the hero in the pose: 40 x 40 at scale 1, larger for menus and the ending.
Canvas drawHero(Hero hero, const Pose& pose, float scale = 1.0f);

// Adds the hero's pictures to the package: "ball", "ballsus", ... for Eddie, "eddie", ... for
// Murphy, in the order and with the frame counts the game uses.
void addHeroPictures(PackageBuilder& pkg, Hero hero);

}  // namespace qm::artgen
