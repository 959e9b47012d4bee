/*
 * Draws the board's feedback on grabs in window pixels, from a level's view. build must run first:
 * it keeps the font, fit and scale, styles each text once, and places the gauge numbers and rings
 * from the routes' gauge segments. Until then, and after clear, both draw calls return at once.
 * drawGauges shows the level and final-stage ring of four gauges only while gaugesMeanLevels
 * holds. drawMarks shows each route's fading judgement word, then during play the count-in or
 * streak and the ready count.
 */
#include "ui/board_feedback.h"

#include "board/feedback_layout.h"
#include "board/route_colours.h"
#include "board/route_tables.h"

#include <algorithm>
#include <cmath>

namespace {

const sf::Color ink(feedbackInk.r, feedbackInk.g, feedbackInk.b);
const sf::Color paper(feedbackPaper.r, feedbackPaper.g, feedbackPaper.b);

// The index is not checked: callers pass a route number from 0 to 3.
sf::Color routeColour(std::size_t route, sf::Uint8 alpha = 255)
{
    const RouteColour& c = routeColours[route];
    return sf::Color(c.r, c.g, c.b, alpha);
}

// The gauges and the ring belong to play before the final stage: in it the gauges wave.
bool gaugesMeanLevels(const LevelView& view)
{
    return (view.screen == LevelScreen::NormalPlay && !view.finalStageShown) ||
           view.screen == LevelScreen::ExplorePlay;
}

} // namespace

std::string grabMarkWord(GrabJudgement judgement)
{
    switch (judgement) {
    case GrabJudgement::Early: return "EARLY";
    case GrabJudgement::InTime: return "IN TIME";
    case GrabJudgement::Late: return "LATE";
    case GrabJudgement::Empty: return "MISS";
    case GrabJudgement::None: break;
    }
    // GrabJudgement::None, and any value the switch does not name, gives an empty word.
    return "";
}

std::string readyWords(int routesReady)
{
    return std::to_string(routesReady) + " of 4 ready";
}

sf::Vector2f BoardFeedback::toWindow(const ReferencePoint& point) const
{
    // Only x gets the fit's left edge; y just drops the cut offsetY. With scale 0.5 and offsetY
    // 100, point (200, 300) lands at (fit.left + 100, 100).
    return {fit.left + point.x * scale, (point.y - offsetY) * scale};
}

unsigned BoardFeedback::letters(float referenceHeight) const
{
    // Never below 10: a height of 30 at scale 0.25 rounds to 8 and is raised to 10.
    return static_cast<unsigned>(std::max(10.0f, std::round(referenceHeight * scale)));
}

void BoardFeedback::centre(sf::Text& text, sf::Vector2f at)
{
    const sf::FloatRect bounds = text.getLocalBounds();
    // Text's local bounds do not start at (0, 0), so the origin goes to the glyph box's centre.
    // Rounding origin and position puts the glyphs on whole pixels.
    text.setOrigin(std::round(bounds.left + bounds.width / 2.0f), std::round(bounds.top + bounds.height / 2.0f));
    text.setPosition(std::round(at.x), std::round(at.y));
}

void BoardFeedback::build(const sf::Font& withFont, const BoardFit& boardFit, float boardOffsetY,
                          const std::vector<Route>& routes)
{
    font = &withFont;
    fit = boardFit;
    offsetY = boardOffsetY;
    // Window pixels per reference pixel, which toWindow and letters both use.
    scale = fit.width / referenceCanvasWidth;

    auto styled = [&](sf::Text& text, float referenceHeight, sf::Color fill) {
        text.setFont(withFont);
        text.setCharacterSize(letters(referenceHeight));
        text.setFillColor(fill);
        text.setOutlineColor(ink);
        // The outline is a tenth of the letter height, at least 1.5 pixels.
        text.setOutlineThickness(std::max(1.5f, std::round(referenceHeight * scale * 0.1f)));
    };
    styled(mark, grabMarkLetters, paper);
    styled(gaugeNumber, gaugeNumberLetters, paper);
    styled(streak, streakLetters, paper);
    styled(streakWord, streakWordLetters, paper);
    styled(readyCount, readyLetters, paper);
    styled(countIn, countInLetters, paper);
    streakWord.setString("IN A ROW");

    for (std::size_t k = 0; k < routes.size() && k < 4; ++k) {
        const sf::Vector2f first = routes[k].gaugeSegmentCentre(0);
        const sf::Vector2f second = routes[k].gaugeSegmentCentre(1);
        // The number stands one segment step before segment 0: with first (100, 200) and second
        // (100, 180) it lands at (100, 220).
        gaugeNumberAt[k] = first - (second - first);
        ringAt[k] = routes[k].gaugeSegmentCentre(finalStageLevel);
        const sf::Vector2f step = second - first;
        // The radius is rewritten for each route, so the last route's segment spacing sets the one
        // ring size.
        ringRadius = finalStageRingRadius * std::sqrt(step.x * step.x + step.y * step.y);
    }
    ring.setRadius(ringRadius);
    ring.setOrigin(ringRadius, ringRadius);
    ring.setFillColor(sf::Color::Transparent);
    ring.setOutlineThickness(std::max(2.0f, std::round(ringRadius * 0.16f)));
    // Routes past the fourth are ignored. An empty list leaves the feedback unbuilt.
    built = !routes.empty();
}

void BoardFeedback::drawGauges(sf::RenderTarget& target, const LevelView& view)
{
    if (!built || !gaugesMeanLevels(view)) return;
    for (std::size_t k = 0; k < 4; ++k) {
        // Past the final-stage level the colours swap: the ring turns paper and the number takes
        // the route colour.
        const bool passed = view.gaugeLevels[k] > finalStageLevel;
        ring.setOutlineColor(passed ? paper : routeColour(k));
        ring.setPosition(ringAt[k]);
        target.draw(ring);
        gaugeNumber.setString(std::to_string(view.gaugeLevels[k]));
        gaugeNumber.setFillColor(passed ? routeColour(k) : paper);
        centre(gaugeNumber, gaugeNumberAt[k]);
        target.draw(gaugeNumber);
    }
}

void BoardFeedback::drawMarks(sf::RenderTarget& target, const LevelView& view)
{
    if (!built) return;
    for (std::size_t k = 0; k < 4; ++k) {
        const GrabMark& shown = view.grabMarks[k];
        if (!shown.shown()) continue;
        // Rises a little and fades out over its last part.
        const float gone = 1.0f - std::clamp(shown.secondsLeft / grabMarkSeconds, 0.0f, 1.0f);
        const float alpha = gone < 0.6f ? 1.0f : (1.0f - gone) / 0.4f;
        const auto a = static_cast<sf::Uint8>(std::round(255.0f * alpha));
        mark.setString(grabMarkWord(shown.judgement));
        mark.setFillColor(routeColour(k, a));
        // The outline fades with the fill.
        mark.setOutlineColor(sf::Color(ink.r, ink.g, ink.b, a));
        sf::Vector2f at = toWindow(grabMarkCentres[k]);
        at.y -= grabMarkRise * scale * gone;
        centre(mark, at);
        target.draw(mark);
    }
    // The marks show on any screen; the rest belongs to play only.
    if (view.screen != LevelScreen::NormalPlay && view.screen != LevelScreen::ExplorePlay) return;
    // The count-in takes the streak's place at the same centre.
    if (view.countingIn()) {
        countIn.setString(std::to_string(view.countInNumber()));
        centre(countIn, toWindow(streakCentre));
        target.draw(countIn);
    } else if (view.streak >= streakShownFrom) {
        streak.setString(std::to_string(view.streak));
        const sf::Vector2f at = toWindow(streakCentre);
        centre(streak, at);
        target.draw(streak);
        // The word sits below the number's centre by half the number's height plus one word-letter
        // height.
        centre(streakWord, {at.x, at.y + streak.getLocalBounds().height * 0.5f + streakWordLetters * scale});
        target.draw(streakWord);
    }
    if (view.screen == LevelScreen::NormalPlay && !view.finalStageShown && view.routesReady >= readyShownFrom) {
        readyCount.setString(readyWords(view.routesReady));
        centre(readyCount, toWindow(readyCentre));
        target.draw(readyCount);
    }
}
