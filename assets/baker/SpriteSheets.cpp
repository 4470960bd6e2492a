#include "SpriteSheets.h"

#include <cmath>
#include <string>

#include "BundlePlan.h"
#include "Painter.h"

namespace SpriteSheets {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double FEET_Y = 51;  // where the animal stands in its cell
const char* ANIMATIONS = "animations";

struct Pose {
    double dx = 0, dy = 0;  // offset of the feet
    double sx = 1, sy = 1;  // scale about the feet; a negative sx faces the other way
    double angle = 0;       // lean, radians, about the feet
    double notes = 0;       // opacity of the call's notes
    double notesRise = 0;
};

double Smooth(double t) { return t * t * (3 - 2 * t); }

Pose PoseAt(Motion motion, double t, double hop) {
    Pose p;
    switch (motion) {
        case Motion::Idle: {  // breathing, looped: t runs over [0, 1)
            const double s = std::sin(2 * PI * t);
            p.sy = 1 + 0.035 * s;
            p.sx = 1 - 0.015 * s;
            p.dy = -0.8 * (1 - std::cos(2 * PI * t)) / 2;
            break;
        }
        case Motion::Hop: {  // crouch, jump, land, settle; ends at rest
            if (t < 0.15) {
                const double u = Smooth(t / 0.15);
                p.sy = 1 - 0.14 * u;
                p.sx = 1 + 0.08 * u;
            } else if (t < 0.8) {
                const double u = (t - 0.15) / 0.65;
                p.dy = -hop * 4 * u * (1 - u);
                p.sy = 1 + 0.08 * std::sin(PI * u);
                p.sx = 1 - 0.04 * std::sin(PI * u);
            } else {
                const double u = (t - 0.8) / 0.2;
                const double squash = std::sin(PI * u);
                p.sy = 1 - 0.12 * squash;
                p.sx = 1 + 0.07 * squash;
            }
            break;
        }
        case Motion::Call: {  // lifts itself, calls with a wobble, settles
            const double envelope = std::sin(PI * t);
            p.sy = 1 + 0.07 * envelope;
            p.sx = 1 + 0.03 * envelope;
            p.angle = -0.12 * envelope + 0.05 * std::sin(6 * PI * t) * envelope;
            p.notes = std::min(1.0, envelope * 1.6);
            p.notesRise = t;
            break;
        }
        case Motion::Turn: {  // turns to look the other way and back, with a small skip
            p.sx = std::cos(2 * PI * t);
            if (std::fabs(p.sx) < 0.12) {
                p.sx = p.sx < 0 ? -0.12 : 0.12;
            }
            p.dy = -2.5 * std::fabs(std::sin(2 * PI * t));
            break;
        }
        case Motion::Stretch: {  // stretches up tall and leans from side to side
            const double envelope = std::sin(PI * t);
            p.sy = 1 + 0.1 * envelope;
            p.sx = 1 - 0.05 * envelope;
            p.angle = 0.1 * std::sin(2 * PI * t);
            break;
        }
    }
    return p;
}

int TotalFrames(const std::vector<AnimationPlan>& animations) {
    int total = 0;
    for (const AnimationPlan& a : animations) {
        total += a.frameCount;
    }
    return total;
}

void AddSheet(BundlePlan& plan, const std::string& sheetId, const std::string& prefix,
              const std::vector<std::string>& names, const AnimalSpecies& animal,
              const std::vector<AnimationPlan>& animations, double size) {
    const int frames = TotalFrames(animations);
    const int rows = (frames + Species::CELLS_PER_ROW - 1) / Species::CELLS_PER_ROW;
    const unsigned emoji = animal.emoji;
    plan.AddImage(sheetId, ANIMATIONS, Species::CELL * Species::CELLS_PER_ROW, Species::CELL * rows, false,
                  [=](cairo_t* cr, int, int) {
                      int cell = 0;
                      for (const AnimationPlan& animation : animations) {
                          for (int f = 0; f < animation.frameCount; ++f, ++cell) {
                              cairo_save(cr);
                              cairo_translate(cr, Species::CELL * (cell % Species::CELLS_PER_ROW),
                                              Species::CELL * (cell / Species::CELLS_PER_ROW));
                              cairo_rectangle(cr, 0, 0, Species::CELL, Species::CELL);
                              cairo_clip(cr);
                              DrawFrame(cr, emoji, size, animation, f);
                              cairo_restore(cr);
                          }
                      }
                  });
    int offset = 0;
    for (size_t i = 0; i < animations.size(); ++i) {
        CatalogueEntry entry;
        entry.kind = ResourceKind::Animation;
        entry.id = prefix + names[i];
        entry.filename = sheetId;
        entry.group = ANIMATIONS;
        entry.attributes = {{"framecount", std::to_string(animations[i].frameCount)},
                            {"frameoffset", std::to_string(offset)},
                            {"delay", std::to_string(animations[i].delay)}};
        // Only the idle loops: a sprite goes back to its idle once an extra has finished.
        if (animations[i].motion == Motion::Idle) {
            entry.attributes.emplace_back("loop", "loop");
        }
        plan.AddEntry(entry);
        offset += animations[i].frameCount;
    }
}

}  // namespace

void DrawFrame(cairo_t* cr, unsigned emoji, double size, const AnimationPlan& animation, int frame) {
    const bool looped = animation.motion == Motion::Idle;
    const double t = looped ? static_cast<double>(frame) / animation.frameCount
                            : static_cast<double>(frame) / std::max(1, animation.frameCount - 1);
    // The highest hop that keeps the stretched figure inside its cell.
    const double hop = std::max(2.0, std::min(9.0, FEET_Y - size * 1.1 - 1));
    const Pose pose = PoseAt(animation.motion, t, hop);
    const double cx = Species::CELL / 2.0 + pose.dx;

    // The shadow stays on the ground and shrinks while the animal is in the air.
    const double lift = std::min(1.0, -pose.dy / 10.0);
    cairo_save(cr);
    cairo_translate(cr, Species::CELL / 2.0, FEET_Y - 1);
    cairo_scale(cr, size * 0.36 * (1 - 0.3 * lift), size * 0.09 * (1 - 0.3 * lift));
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    Painter::SetColor(cr, Palette::SHADOW.WithAlpha(0.3 * (1 - 0.5 * lift)));
    cairo_fill(cr);

    cairo_save(cr);
    cairo_translate(cr, cx, FEET_Y + pose.dy);
    cairo_rotate(cr, pose.angle);
    cairo_scale(cr, pose.sx, pose.sy);
    // The emoji's figure fills about 88% of its em box: its feet are near the bottom.
    Painter::Emoji(cr, emoji, 0, -size * 0.47, size);
    cairo_restore(cr);

    if (pose.notes > 0.01) {
        const double rise = pose.notesRise * 8;
        const Color tone = Palette::INK.WithAlpha(0.85 * pose.notes);
        Painter::MusicNote(cr, 47, 16 - rise, 11, tone);
        Painter::MusicNote(cr, 8, 22 - rise * 0.7, 9, tone.WithAlpha(0.7 * pose.notes));
    }
}

void Add(BundlePlan& plan) {
    const std::vector<std::string> adultNames = {"_idle", "_anim1", "_anim2", "_anim3", "_anim4"};
    const std::vector<std::string> youngNames = {"_child_idle", "_child_anim1"};
    for (const AnimalSpecies& animal : Species::Animals()) {
        AddSheet(plan, "sheet_" + animal.name, animal.name, adultNames, animal, animal.adult, animal.size);
        AddSheet(plan, "sheet_" + animal.name + "_child", animal.name, youngNames, animal, animal.young,
                 animal.size * 0.66);
    }
}

}  // namespace SpriteSheets
