/*
 * Gives render tests a small fixed scene: a camera, helpers that add objects with one component,
 * and ways to read the drawn result back. A test adds and sets up its objects, then calls Shot for
 * a whole picture or ColorAt for one point.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "tests/support/AppTest.h"
#include "tests/support/Golden.h"

namespace tests {

using namespace engine;

inline constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

/// A camera that sees 8 x 6 units about the origin, at 50 pixels a unit.
class RenderTest : public AppTest {
protected:
    RenderTest() {
        StartRenderModule();
        Screen::SetSize(400, 300);
        camera = Add<Camera>({0, 0, -10});
        // Half the visible height: 300 pixels over 6 units gives 50 a unit, and 400 pixels then
        // span 8 units.
        camera->orthographicSize = 3;
        camera->background = {0.2f, 0.15f, 0.35f, 1};
    }

    template <class T>
    static T& Add(Vec3 position, Object* parent = nullptr) {
        Object& object = Object::Create("Thing", parent);
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    static Sprite& AddSprite(const Picture& picture, Vec3 position) {
        Sprite& sprite = Add<Sprite>(position);
        sprite.picture = picture;
        return sprite;
    }

    static Sprite& AddSquare(Color color, Vec3 position, Object* parent = nullptr) {
        Sprite& sprite = Add<Sprite>(position, parent);
        sprite.mode = SpriteMode::Fill;
        sprite.color = color;
        return sprite;
    }

    /// A ring `pixels` across, with a colour for each quarter so that flips and turns show.
    static Image Ring(int pixels, float hole = 0.3f) {
        constexpr Pixel QUARTERS[] = {{255, 134, 192}, {255, 217, 85}, {40, 90, 160}, {255, 255, 255}};
        Image image(pixels, pixels);
        const float radius = pixels / 2.f - 1;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const float distance = glm::length(Vec2(x, y) + 0.5f - pixels / 2.f);
                Pixel& pixel = image.At(x, y) = QUARTERS[2 * x / pixels + 2 * (2 * y / pixels)];
                // Alpha ramps over one pixel at both edges. For 100 pixels and a hole of 0.3 it is
                // full from 14.7 to 48 and gone at 13.7 and 49.
                pixel.a = 255 * Clamp01(std::min(radius - distance, distance - hole * radius + 1));
            }
        }
        return image;
    }

    static Image Shot() {
        NeedWindow();
        return Renderer::Screenshot();
    }

    Color ColorAt(Vec2 world) const {
        // Screen y runs upwards and image rows downwards, so world (0, 1) is screen y 200 and row
        // 100. The point must be in view: y = -3 would give row 300, one past the last.
        const Vec3 at = camera->WorldToScreen({world, 0});
        const Pixel pixel = Shot().At(at.x, Screen::Height() - at.y);
        return Color::FromBytes(pixel.r, pixel.g, pixel.b);
    }

    Handle<Camera> camera;
};

}  // namespace tests
