#pragma once
// The board's feedback on the player's grabs: at each route's pad the judgement
// of its last grab (EARLY, IN TIME, LATE, MISS) for a moment, in the route's
// colour; each gauge's level with a ring at the segment the final stage asks
// for; over the board's middle the catches in time in a row (or the count
// after a pause) and, as the final stage nears, how many routes are ready.
#include "board/board_fit.h"
#include "board/reference_canvas.h"
#include "board/route.h"
#include "game/level_view.h"

#include <SFML/Graphics.hpp>
#include <array>
#include <string>
#include <vector>

// The word of a grab's judgement ("" for none).
std::string grabMarkWord(GrabJudgement judgement);
// "3 of 4 ready".
std::string readyWords(int routesReady);

class BoardFeedback {
public:
    // Places everything for a level's board; the gauges stand where the routes put them.
    void build(const sf::Font& font, const BoardFit& fit, float offsetY, const std::vector<Route>& routes);
    void clear() { built = false; }
    bool ready() const { return built; }
    // The gauge numbers and rings.
    void drawGauges(sf::RenderTarget& target, const LevelView& view);
    // The marks, the streak and the ready count.
    void drawMarks(sf::RenderTarget& target, const LevelView& view);

private:
    sf::Vector2f toWindow(const ReferencePoint& point) const;
    unsigned letters(float referenceHeight) const;
    static void centre(sf::Text& text, sf::Vector2f at);

    bool built = false;
    float scale = 1.0f;
    BoardFit fit;
    float offsetY = 0.0f;
    const sf::Font* font = nullptr;
    std::array<sf::Vector2f, 4> gaugeNumberAt{};
    std::array<sf::Vector2f, 4> ringAt{};
    float ringRadius = 0.0f;
    sf::Text mark, gaugeNumber, streak, streakWord, readyCount, countIn;
    sf::CircleShape ring;
};
