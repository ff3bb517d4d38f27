#pragma once
// What the player's crowd and the enemy crowd do alike: hidden copies of a figure under the
// crowd's root, the sunflower spiral they walk out to, and the list of live figures.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace crowds {

using FigureList = std::vector<engine::Ref<engine::GameObject>>;

// Local point of figure i: sqrt(i) * distance out at an angle of radius * i radians.
engine::Vec3 spiralPoint(int i, float distance, float radius);

// `count` copies of `figure` at the root's position, children of it, turned to (0, 180, 0),
// hidden, appended to `into`. A missing figure is reported with `who` and nothing is made.
void spawnFigures(engine::Component& who, const engine::Ref<engine::GameObject>& figure, int count, FigureList& into);

// Shows every figure and tweens it to its spiral point over `seconds`.
void walkOut(engine::World& world, const FigureList& figures, float distance, float radius, float seconds);

// Takes a figure off the list; returns whether it was on it.
bool removeFigure(FigureList& figures, const engine::GameObject* figure);

// Plays the default state of every figure's animator, in list order; a figure without one
// throws the engine's null reference.
void playDefaultClips(const FigureList& figures);

}  // namespace crowds
