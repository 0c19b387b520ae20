/*
 * Measures and draws fragments of SVG with librsvg and Cairo. Both wrap the fragment in a document
 * with shared stroke and font defaults, inside one transformed group. Measuring asks for the ink
 * of that group, while drawing maps the wanted area onto the pixels of an image. Errors of the
 * library become exceptions.
 */
#include "tools/bake/picture/Rasterizer.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <memory>

namespace tools::inline bake {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error, and copies its message before freeing it.
void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// The elements go in as they are, so they must be well-formed. `MeasureSvg` finds the group by its
// id.
SvgHandle Load(std::string_view elements, const Matrix& transform, glm::ivec2 size) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-linejoin="round" stroke-linecap="round" )"
        R"(font-family="Quicksand" font-weight="700"><g id="_all" transform="{}">{}</g></svg>)",
        size.x, size.y, ToTransform(transform), elements);
    GError* error = nullptr;
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                     g_object_unref);
    ThrowIfSet(error);
    return handle;
}

}  // namespace

std::optional<Box> MeasureSvg(std::string_view elements) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // Document and viewport are both 1 by 1, so nothing is scaled and the ink comes back in the
    // elements' own units.
    rsvg_handle_get_geometry_for_layer(Load(elements, Matrix(1), {1, 1}).get(), "#_all", &viewport, &ink, nullptr,
                                       &error);
    ThrowIfSet(error);
    if (ink.width <= 0 || ink.height <= 0) return {};
    return Box{{ink.x, ink.y}, {ink.x + ink.width, ink.y + ink.height}};
}

engine::Image RasterizeSvg(std::string_view elements, const Box& area, glm::ivec2 size) {
    // The translation applies first. For an area from -10 to 10 on 40 pixels, 0 moves to 10 and
    // then scales to 20.
    const SvgHandle handle = Load(elements, Scaling(Point(size) / area.Size()) * Translation(-area.min), size);
    engine::Image image(size.x, size.y);
    // Cairo draws straight into the image, whose rows must be packed without gaps. The image has
    // to outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.Pixels().data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    // Thrown only now, so that a failed drawing still releases the surface and its context.
    ThrowIfSet(error);

    // Cairo's pixels are ARGB words, which lie in memory as BGRA.
    for (engine::Pixel& pixel : image.Pixels()) std::swap(pixel.r, pixel.b);
    return image;
}

}  // namespace tools::inline bake
