/*
 * Gathers the tag strings as compile-time constants and repeats them in one array, kAll, for code
 * that needs the whole set. Rules compare an object's tag with a single constant, while
 * registerTags walks the array to fill the registry. Each tag therefore has two places here, its
 * constant and its entry in kAll, and the compiler does not check that they agree.
 */
#pragma once
// Every tag the game's rules and components react to or look up, exact and case-sensitive as
// the level data writes them. Code compares against these names; registerTags lets the loader
// report any other tag in scene, template or level data.
namespace engine {
class TypeRegistry;
}

namespace track::tags {

// Being inline, these constants can be included in many source files and still be one object each
// in the program.
inline constexpr const char* kSpeedBooster = "SpeedBooster";
inline constexpr const char* kSpeedIncrease = "SpeedIncrease";
inline constexpr const char* kParentTrack = "ParentTrack";
// The string has to match the data letter for letter: changing its spelling here alone would stop
// limit zones tagged "Limt" from being recognised.
inline constexpr const char* kLimt = "Limt";
inline constexpr const char* kCameraValues = "CameraValues";
inline constexpr const char* kCenterLine = "CenterLine";
inline constexpr const char* kJump = "Jump";
inline constexpr const char* kGate = "Gate";
inline constexpr const char* k2X = "2X";
inline constexpr const char* kCollectable = "Collectable";
inline constexpr const char* kMagnet = "Magnet";
inline constexpr const char* kRewardedAddityion = "RewardedAddityion";
inline constexpr const char* kRewardMultiplier = "RewardMultiplier";
// TriggerController acts on this tag while the contact lasts and again when it ends, when the move
// speed is set to 13.
inline constexpr const char* kCutter = "Cutter";
// The one tag TriggerController follows through all three collision stages: enter, stay and exit.
inline constexpr const char* kReduceAble = "ReduceAble";
inline constexpr const char* kFail = "Fail";
inline constexpr const char* kHoleDrop = "HoleDrop";
inline constexpr const char* kClash = "Clash";
inline constexpr const char* kHoleTrack = "HoleTrack";
inline constexpr const char* kFinishLineStair = "FinishLineStair";
inline constexpr const char* kGreaterNumber = "GreaterNumber";
inline constexpr const char* kComplete = "Complete";
inline constexpr const char* kCompleteObstacle = "CompleteObstacle";
// Handled by TriggerController at the first contact, through numberFinish.
inline constexpr const char* kNumberFinish = "NumberFinish";
// An object with this tag starts the pull of an ObjectJumpPostioning when it enters the trigger.
inline constexpr const char* kPlayerNo = "PlayerNo";
inline constexpr const char* kPlayerBase = "PlayerBase";
inline constexpr const char* kEnemyBase = "EnemyBase";
inline constexpr const char* kEnemyNo = "EnemyNo";
inline constexpr const char* kHoleDown = "HoleDown";
inline constexpr const char* kPlayer = "Player";  // also one of the engine's own
// SetOutterBounds looks for this tag under its probe; a surface with another tag counts as missing
// ground.
inline constexpr const char* kGround = "Ground";

// A constant left out of this array still compiles and compares, but registerTags would not add
// it.
inline constexpr const char* kAll[] = {kSpeedBooster,
                                       kSpeedIncrease,
                                       kParentTrack,
                                       kLimt,
                                       kCameraValues,
                                       kCenterLine,
                                       kJump,
                                       kGate,
                                       k2X,
                                       kCollectable,
                                       kMagnet,
                                       kRewardedAddityion,
                                       kRewardMultiplier,
                                       kCutter,
                                       kReduceAble,
                                       kFail,
                                       kHoleDrop,
                                       kClash,
                                       kHoleTrack,
                                       kFinishLineStair,
                                       kGreaterNumber,
                                       kComplete,
                                       kCompleteObstacle,
                                       kNumberFinish,
                                       kPlayerNo,
                                       kPlayerBase,
                                       kEnemyBase,
                                       kEnemyNo,
                                       kHoleDown,
                                       kPlayer,
                                       kGround};

// Adds every tag above to the tags scene data may use.
void registerTags(engine::TypeRegistry& types);

}  // namespace track::tags
