// Where a value stands among marks: evenly spaced ones from 0 to 1, or a list of rising bounds.
#pragma once

#include <vector>

namespace game::Commonfun {

// `count` marks from 0 to 1; at least the 0.
std::vector<float> CountDistribute(int count);
// The index of the last of those marks that has been reached; -1 below 0.
int IsProgressDistribute(float progress, int count);
// A mark lies between the two. The second asks also that it was crossed upward.
bool IsProgressDifferent(float progress1, float progress2, int count);
bool IsProgressDifferentInc(float progress1, float progress2, int count);

// The index of the last bound that has been reached; -1 below the first.
int GetIndexByList(const std::vector<int>& bounds, int value);
// How full a bar is on which the bounds are evenly spaced. Negative below the first.
float GetProgressByList(const std::vector<int>& bounds, int value);

// The index of the first element less than 1 away; 0 if there is none.
int JumpIndex(const std::vector<float>& list, float currValue);
// Throws for an empty list.
float FindNearestValue(const std::vector<float>& list, float value);

enum class CompareType { Greater, Less, Equal, GreaterEqual, LessEqual, NotEqual };

// For the conditions of behaviour ("Hehavior") trees.
bool HehaviorTreeCompare(CompareType type, float current, float target);

}  // namespace game::Commonfun
