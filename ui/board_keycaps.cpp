/*
 * Builds and draws the route keycaps. build reads the current key bindings, labels each of the
 * four routes, and makes two caps per route: a small one at boardKeycaps and a large one at
 * tutorialKeycaps, both mapped into window pixels. draw shows every small cap and adds a route's
 * large one only when tutorialStepShowsRoute accepts the step. Each cap draws its shadow, then its
 * face, then its label.
 */
#include "ui/board_keycaps.h"

#include "board/keycap_layout.h"
#include "board/route_colours.h"
#include "board/tutorial_layout.h"
#include "base/world_tables.h"
#include "input/key_names.h"

#include <algorithm>
#include <cmath>

namespace {

sf::Color routeEdge(int route)
{
    const RouteColour& c = routeColours[static_cast<size_t>(route)];
    return sf::Color(c.r, c.g, c.b);
}

void roundRect(sf::ConvexShape& shape, const sf::FloatRect& r, float radius)
{
    // Six points per corner, 24 in all, each corner a quarter arc around its centre.
    constexpr int cornerPoints = 6;
    shape.setPointCount(4 * cornerPoints);
    const sf::Vector2f centres[4] = {{r.left + r.width - radius, r.top + radius},
                                     {r.left + r.width - radius, r.top + r.height - radius},
                                     {r.left + radius, r.top + r.height - radius},
                                     {r.left + radius, r.top + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < cornerPoints; ++i) {
            // Corner k sweeps from (k−1)·90° to k·90°. Corner 0, top right, runs from −90°
            // (straight up, with y down) to 0°. The points go clockwise on screen.
            const float a = (corner - 1 + float(i) / (cornerPoints - 1)) * 1.5707963f;
            shape.setPoint(corner * cornerPoints + i,
                           {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
}

} // namespace

std::string keycapLabel(const Binding& binding)
{
    // inputKind 2 is tested before the key code, so such a binding never reads keyNames.
    if (binding.inputKind == 2) return "JOY" + std::to_string(binding.joystickButton);
    // Codes outside keyNames' range never index it.
    if (binding.keyCode < 0 || binding.keyCode >= keyNameCount) return "?";
    std::string name = keyNames[static_cast<size_t>(binding.keyCode)];
    // "Num4" reads as the digit on the cap.
    if (name.size() == 4 && name.compare(0, 3, "Num") == 0) return name.substr(3);
    return name;
}

sf::FloatRect boardToWindow(const ReferenceBox& rect, const BoardFit& fit, float offsetY)
{
    const float scale = fit.width / referenceCanvasWidth;
    // Same mapping as BoardFeedback::toWindow: y is only shifted by offsetY.
    return {fit.left + rect.left * scale, (rect.top - offsetY) * scale, rect.width * scale, rect.height * scale};
}

BoardKeycaps::Cap BoardKeycaps::makeCap(const sf::Font& font, const std::string& label, const sf::FloatRect& at,
                                        sf::Color edge)
{
    Cap cap;
    const float radius = at.width * 0.18f;
    // Face and shadow share one height. The shadow is moved down by depth, so a strip of it shows
    // below the face.
    const float depth = std::max(2.0f, at.height * 0.09f);
    roundRect(cap.shadow, {at.left, at.top + depth, at.width, at.height - depth}, radius);
    cap.shadow.setFillColor(sf::Color(40, 34, 56, 235));
    roundRect(cap.face, {at.left, at.top, at.width, at.height - depth}, radius);
    cap.face.setFillColor(sf::Color(250, 246, 236, 245));
    cap.face.setOutlineColor(edge);
    // A negative thickness draws the outline inward, keeping the cap inside its box.
    cap.face.setOutlineThickness(-std::max(1.5f, at.width * 0.05f));

    cap.text.setFont(font);
    cap.text.setString(label);
    cap.text.setFillColor(sf::Color(44, 34, 70));
    // Long names ("Space", "LBracket") shrink until they fit the cap.
    unsigned size = static_cast<unsigned>(std::max(8.0f, at.height * 0.5f));
    cap.text.setCharacterSize(size);
    // Shrinks one size at a time until the label is at most 78% of the cap's width. It stops at 8
    // even if the label still overflows.
    while (size > 8 && cap.text.getLocalBounds().width > at.width * 0.78f) {
        size -= 1;
        cap.text.setCharacterSize(size);
    }
    const sf::FloatRect bounds = cap.text.getLocalBounds();
    cap.text.setOrigin(bounds.left + bounds.width / 2.0f, bounds.top + bounds.height / 2.0f);
    // The label is centred on the face, not on the whole box.
    cap.text.setPosition(std::round(at.left + at.width / 2.0f), std::round(at.top + (at.height - depth) / 2.0f));
    return cap;
}

void BoardKeycaps::build(const sf::Font& font, const BoardFit& fit, float offsetY)
{
    const std::map<std::string, Binding>& bindings = keyBindings();
    for (int r = 0; r < 4; ++r) {
        const auto found = bindings.find(routeNames[static_cast<size_t>(r)]);
        // A route with no binding shows "?".
        names[r] = found == bindings.end() ? "?" : keycapLabel(found->second);
        small[r] = makeCap(font, names[r], boardToWindow(boardKeycaps[r], fit, offsetY), routeEdge(r));
        large[r] = makeCap(font, names[r], boardToWindow(tutorialKeycaps[r], fit, offsetY), routeEdge(r));
    }
    built = true;
}

void BoardKeycaps::drawCap(sf::RenderTarget& target, const Cap& cap)
{
    target.draw(cap.shadow);
    target.draw(cap.face);
    target.draw(cap.text);
}

void BoardKeycaps::draw(sf::RenderTarget& target, int tutorialStep) const
{
    if (!built) return;
    for (int r = 0; r < 4; ++r) {
        drawCap(target, small[r]);
        // The large cap is drawn after the small one, so it covers it where they overlap.
        if (tutorialStepShowsRoute(tutorialStep, r)) drawCap(target, large[r]);
    }
}
