#pragma once
// What the results panel tells of a run beyond its score or time: for each
// route and in total, the creatures caught in time, early, late and missed and
// the accuracy; the best streak; and a chart of when the grabs came, one bar a
// frame from the landing, early, in time and late each in its own colour.
#include "game/level_view.h"
#include "ui/window_layout.h"

#include <SFML/Graphics.hpp>
#include <string>

// "87 %": caught in time out of every creature that came ("-" when none came).
std::string accuracyWords(const GrabTally& tally);

class ResultsBreakdown {
public:
    void build(const sf::Font& font, const WindowLayout& layout);
    // `panelShift`: how far the panel stands from where it rests, in window pixels.
    void draw(sf::RenderTarget& target, const LevelView& view, float panelShift);

private:
    sf::Vector2f at(float referenceX, float referenceY, float panelShift) const;
    void drawTable(sf::RenderTarget& target, const LevelView& view, float panelShift);
    void drawChart(sf::RenderTarget& target, const LevelView& view, float panelShift);
    void write(sf::RenderTarget& target, const std::string& words, sf::Vector2f centre, sf::Color colour);

    bool built = false;
    WindowLayout layout;
    sf::Text text;
    sf::RectangleShape bar;
};
