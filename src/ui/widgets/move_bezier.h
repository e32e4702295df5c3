// A curved path between two objects: the base of the counters that fly icons along it.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class MoveBezier : public Component {
public:
    // Works `_path` out from where the two ends stand now. Without both it stays as it was.
    void GetBeizerList();
    Vec3 CalcControlPos() const;
    // The curve is a quadratic one, whatever the name says.
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

    void fields(Fields& f) override;

    Handle<GameObject> startTrans;
    Handle<GameObject> endTrans;
    int segmentNum = 3;
    float controllerFloat = 0.5f;  // where along the way the control point sits
    float hight = 0;               // how far it is lifted, as a share of the way
    std::vector<Vec3> _path;
};

}  // namespace game
