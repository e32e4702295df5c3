/*
 * Makes materials for the known shader names and keeps their parameters as vectors of four under
 * text keys, a float being the x of one. Two materials are made once and handed to everyone who
 * asks.
 */
#include "engine/ui/material.h"

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace engine {
namespace {

struct SharedMaterials {
    MaterialPtr standard = Material::make();
    MaterialPtr grey = Material::make(Material::kGreyShader);
};

}  // namespace

MaterialPtr Material::make(std::string_view shader) {
    if (shader != kDefaultShader && shader != kGreyShader && shader != kAdditiveShader) {
        fail("there is no shader \"{}\"", shader);
    }
    auto material = std::make_shared<Material>();
    material->shader_ = shader;
    // An unset parameter reads as zero, which greyAmount would report as no grey at all.
    if (shader == kGreyShader) material->setFloat("_EffectAmount", 1);
    return material;
}

MaterialPtr Material::standard() {
    return global<SharedMaterials>().standard;
}

MaterialPtr Material::grey() {
    return global<SharedMaterials>().grey;
}

Vec4 Material::getVector(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? Vec4(0) : found->second;
}

void Material::setVector(std::string_view name, Vec4 value) {
    parameters_.insert_or_assign(std::string(name), value);
}

float Material::greyAmount() const {
    return shader_ == kGreyShader ? clamp01(getFloat("_EffectAmount")) : 0;
}

// Empty text means no material. "grey" gives the shared one, so it must be tested before make,
// which would reject it as a shader name.
void fromText(std::string_view text, MaterialPtr& value) {
    value = text.empty() ? nullptr : text == "grey" ? Material::grey() : Material::make(text);
}

}  // namespace engine
