#pragma once
// The keycaps that name each route's grab key on the board: a small one by the
// grab hand in every level mode, and in the tutorial a large one beside the lane
// of each route the step is about. The names come from the bindings in force
// when the level starts, so a rebound key shows its new name.
#include "board/board_fit.h"
#include "board/reference_canvas.h"
#include "input/bindings.h"

#include <SFML/Graphics.hpp>
#include <array>
#include <string>

// What a keycap says for a binding: the key's name, "JOY" and the button for a
// joystick binding, "?" for a key without a name.
std::string keycapLabel(const Binding& binding);

// A board rectangle in window pixels, for a board `fit` cut `offsetY` reference pixels from its top.
sf::FloatRect boardToWindow(const ReferenceBox& rect, const BoardFit& fit, float offsetY);

class BoardKeycaps {
public:
    // Reads the route keys from the bindings; called when a level starts.
    void build(const sf::Font& font, const BoardFit& fit, float offsetY);
    void clear() { built = false; }
    // The small keycaps, and the large ones of `tutorialStep` (-1 outside the tutorial).
    void draw(sf::RenderTarget& target, int tutorialStep) const;
    bool ready() const { return built; }
    const std::array<std::string, 4>& labels() const { return names; }

private:
    struct Cap {
        sf::ConvexShape shadow, face;
        sf::Text text;
    };
    static void drawCap(sf::RenderTarget& target, const Cap& cap);
    static Cap makeCap(const sf::Font& font, const std::string& label, const sf::FloatRect& at, sf::Color edge);

    bool built = false;
    std::array<std::string, 4> names;
    std::array<Cap, 4> small, large;
};
