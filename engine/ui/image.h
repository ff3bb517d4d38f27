#pragma once
// A sprite, tinted and optionally only partly filled (a progress bar), with rounded corners:
// cornerRadius is in canvas units, and one of half the shorter side or more makes a pill or a
// circle.
#include <string>

#include "engine/type_registry.h"
#include "engine/ui/fraction.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  static constexpr const char* kTypeName = "Image";

  std::string sprite;
  Fraction fillAmount = 1.f;  // stays within 0..1 whether set by code or by scene data
  float cornerRadius = 0;

  void setFillAmount(float v) { fillAmount = v; }
  float getFillAmount() const { return fillAmount; }

  static void reflect(TypeBuilder<Image>& b) {
    inherit<Graphic>(b);
    b.field("sprite", &Image::sprite)
        .field("fillAmount", &Image::fillAmount)
        .field("cornerRadius", &Image::cornerRadius)
        .op("SetFillAmount", &Image::setFillAmount);
  }
};

}  // namespace engine
