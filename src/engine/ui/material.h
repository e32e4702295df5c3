// A way of painting a graphic, with named parameters. Graphics that hold the same material share its parameters.
// In a template a material is its shader's name, or "grey" for short: grayMat="grey".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class Material {
public:
    static constexpr std::string_view kDefaultShader = "UI/Default";
    // Drains the colours by "_EffectAmount", or wholly if that isn't set.
    static constexpr std::string_view kGreyShader = "UI/SpriteGrayscale";
    static constexpr std::string_view kAdditiveShader = "UI/Additive";

    // Throws for an unknown shader.
    static std::shared_ptr<Material> make(std::string_view shader = kDefaultShader);
    // Shared by all who ask for them.
    static std::shared_ptr<Material> standard();
    static std::shared_ptr<Material> grey();

    const std::string& shader() const { return shader_; }

    // A parameter that was never set is zero.
    float getFloat(std::string_view name) const { return getVector(name).x; }
    Vec4 getVector(std::string_view name) const;
    void setFloat(std::string_view name, float value) { setVector(name, {value, 0, 0, 0}); }
    void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setVector(std::string_view name, Vec4 value);

    float greyAmount() const;
    bool additive() const { return shader_ == kAdditiveShader; }

private:
    std::string shader_;
    std::map<std::string, Vec4, std::less<>> parameters_;
};

using MaterialPtr = std::shared_ptr<Material>;

void fromText(std::string_view text, MaterialPtr& value);

}  // namespace engine
