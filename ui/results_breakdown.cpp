/*
 * Draws the results panel's breakdown over the board: a table of each route's grab tally plus a
 * total row, then a chart of when the run's grabs came. build stores the layout and sizes the one
 * shared text object, and must run first because draw does nothing until it has. Every position is
 * a reference-canvas coordinate passed through at, so both parts follow the board's fit and slide
 * together by panelShift. One text and one rectangle are reused for each string and each bar
 * drawn.
 */
#include "ui/results_breakdown.h"

#include "base/world_tables.h"
#include "board/route_colours.h"
#include "ui/menu_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const sf::Color ink(44, 34, 70);
const sf::Color faint(44, 34, 70, 40);
// The chart's three zones: early, in time, late.
const sf::Color earlyColour(236, 150, 40);
const sf::Color inTimeColour(52, 160, 90);
const sf::Color lateColour(206, 70, 70);

// A route's colour, darkened to read on the light panel.
sf::Color routeInk(std::size_t route)
{
    // Each channel is cut to three quarters, so 200 becomes 150.
    const RouteColour& c = routeColours[route];
    return sf::Color(static_cast<sf::Uint8>(c.r * 3 / 4), static_cast<sf::Uint8>(c.g * 3 / 4),
                     static_cast<sf::Uint8>(c.b * 3 / 4));
}

// The zone of a frame from the landing, as the grab rule judges it.
sf::Color zoneColour(int framesFromLanding)
{
    // Frame 0 and earlier are early, frames 1 to 6 are in time, and 7 and later are late.
    if (framesFromLanding <= 0) return earlyColour;
    return framesFromLanding <= 6 ? inTimeColour : lateColour;
}

// The first heading is empty because column 0 holds the route names, and the table starts its
// heading loop at column 1.
constexpr std::array<const char*, 6> headings = {"", "IN TIME", "EARLY", "LATE", "MISSED", "ACCURACY"};

} // namespace

std::string accuracyWords(const GrabTally& tally)
{
    // With no creatures there is no accuracy to divide out, so a dash is shown.
    if (tally.creatures() == 0) return "-";
    // The accuracy is rounded to the nearest whole percent, so 0.874 shows as "87 %".
    return std::to_string(static_cast<int>(std::lround(100.0f * tally.accuracy()))) + " %";
}

void ResultsBreakdown::build(const sf::Font& font, const WindowLayout& windowLayout)
{
    layout = windowLayout;
    text.setFont(font);
    // This is how much the board is stretched across compared with the reference canvas.
    const float across = layout.boardFit.width / referenceCanvasWidth;
    // Letters scale with the narrower of the panel's two stretches, so the columns hold them.
    text.setCharacterSize(static_cast<unsigned>(
        std::max(10.0f, std::round(breakdownLetters * std::min(across, layout.uiScale)))));
    // From here on, draw is allowed to draw.
    built = true;
}

sf::Vector2f ResultsBreakdown::at(float referenceX, float referenceY, float panelShift) const
{
    // The panel is laid over the board.
    return {layout.boardFit.left + referenceToWindowX(referenceX, layout.boardFit.width),
            referenceToWindowY(referenceY, layout.windowHeight) + panelShift};
}

void ResultsBreakdown::write(sf::RenderTarget& target, const std::string& words, sf::Vector2f centre,
                             sf::Color colour)
{
    text.setString(words);
    text.setFillColor(colour);
    const sf::FloatRect bounds = text.getLocalBounds();
    // The origin sits at the middle of the glyphs' bounds, which need not start at zero, so the
    // words centre on the given point; the rounding keeps them on whole pixels.
    text.setOrigin(std::round(bounds.left + bounds.width / 2.0f), std::round(bounds.top + bounds.height / 2.0f));
    text.setPosition(std::round(centre.x), std::round(centre.y));
    target.draw(text);
}

void ResultsBreakdown::drawTable(sf::RenderTarget& target, const LevelView& view, float panelShift)
{
    const ReferenceBox& box = breakdownTable;
    // There are six rows: the headings, four routes and the total.
    const float rowHeight = box.height / 6.0f;
    // After the fixed name column, the rest is split into five equal columns, one for each number
    // and one for accuracy.
    const float column = (box.width - breakdownNameColumn) / 5.0f;
    auto columnCentre = [&](int c) {
        return c == 0 ? box.left + breakdownNameColumn / 2.0f
                      : box.left + breakdownNameColumn + column * (static_cast<float>(c) - 0.5f);
    };
    auto rowCentre = [&](int r) { return box.top + rowHeight * (static_cast<float>(r) + 0.5f); };

    for (int c = 1; c < 6; ++c) write(target, headings[c], at(columnCentre(c), rowCentre(0), panelShift), ink);
    const GrabTally total = view.runTally();
    // Rows 0 to 3 are the routes' own tallies; row 4 is the run's total, drawn one table row lower
    // because row 0 holds the headings.
    for (int r = 0; r < 5; ++r) {
        const bool isTotal = r == 4;
        const GrabTally& tally = isTotal ? total : view.tallies[static_cast<std::size_t>(r)];
        // Only the name cell takes the route's colour; the numbers stay in ink.
        const sf::Color colour = isTotal ? ink : routeInk(static_cast<std::size_t>(r));
        const std::array<std::string, 6> cells = {isTotal ? "TOTAL" : routeNames[static_cast<std::size_t>(r)],
                                                  std::to_string(tally.inTime),
                                                  std::to_string(tally.early),
                                                  std::to_string(tally.late),
                                                  std::to_string(tally.missed),
                                                  accuracyWords(tally)};
        if (isTotal) {
            // A rule over the total.
            bar.setFillColor(faint);
            // The line that divides the fifth table row from the sixth lies just above the total.
            const sf::Vector2f left = at(box.left, box.top + rowHeight * 5.0f, panelShift);
            const sf::Vector2f right = at(box.right(), box.top + rowHeight * 5.0f, panelShift);
            // The rule is three UI-scaled pixels thick and never thinner than one.
            bar.setSize({right.x - left.x, std::max(1.0f, layout.uiScale * 3.0f)});
            bar.setPosition(left);
            target.draw(bar);
        }
        for (int c = 0; c < 6; ++c)
            write(target, cells[static_cast<std::size_t>(c)], at(columnCentre(c), rowCentre(r + 1), panelShift),
                  c == 0 ? colour : ink);
    }
}

void ResultsBreakdown::drawChart(sf::RenderTarget& target, const LevelView& view, float panelShift)
{
    const ReferenceBox& box = breakdownChart;
    const GrabTally total = view.runTally();
    write(target, "BEST STREAK " + std::to_string(view.bestStreak),
          at(box.left + box.width / 2.0f, box.top + breakdownChartCaption / 2.0f, panelShift), ink);

    const float barsTop = box.top + breakdownChartCaption;
    const float barsBottom = box.bottom() - breakdownChartFoot;
    // Each charted frame gets one equal slot across the chart.
    const float slot = box.width / static_cast<float>(chartedFrames);
    // Keeping this at least 1 avoids a division by zero when no grab was counted.
    const int tallest = std::max(1, *std::max_element(total.grabFrames.begin(), total.grabFrames.end()));
    // A faint ground for each zone, so an empty chart still shows the window.
    for (int b = 0; b < chartedFrames; ++b) {
        // Slot b counts grabs made firstChartedFrame + b frames from the landing.
        const int frame = b + firstChartedFrame;
        const sf::Color zone = zoneColour(frame);
        const sf::Vector2f topLeft = at(box.left + slot * static_cast<float>(b), barsTop, panelShift);
        const sf::Vector2f bottomRight = at(box.left + slot * static_cast<float>(b + 1), barsBottom, panelShift);
        bar.setFillColor(sf::Color(zone.r, zone.g, zone.b, 36));
        bar.setPosition(topLeft);
        bar.setSize(bottomRight - topLeft);
        target.draw(bar);

        const int count = total.grabFrames[static_cast<std::size_t>(b)];
        if (count == 0) continue;
        // The busiest frame fills the full bar height; with 8 at most, a count of 2 fills a
        // quarter.
        const float height = (barsBottom - barsTop) * static_cast<float>(count) / static_cast<float>(tallest);
        // The bar takes the middle 70 percent of its slot, from 15 to 85 percent, leaving gaps
        // between neighbours.
        const sf::Vector2f barTop = at(box.left + slot * (static_cast<float>(b) + 0.15f), barsBottom - height,
                                       panelShift);
        const sf::Vector2f barEnd = at(box.left + slot * (static_cast<float>(b) + 0.85f), barsBottom, panelShift);
        bar.setFillColor(zone);
        bar.setPosition(barTop);
        bar.setSize(barEnd - barTop);
        target.draw(bar);
    }
    // The zone words under the bars, each under its own frames.
    const float foot = box.bottom() - breakdownChartFoot / 2.0f;
    auto zoneCentre = [&](int first, int last) {
        // This gives the middle of the slots from first to last. With firstChartedFrame at -4,
        // say, frames 1 to 6 fill slots 5 to 10, and the centre falls 8 slots from the left.
        return box.left + slot * (static_cast<float>(first + last - 2 * firstChartedFrame) / 2.0f + 0.5f);
    };
    write(target, "EARLY", at(zoneCentre(firstChartedFrame, 0), foot, panelShift), earlyColour);
    write(target, "IN TIME", at(zoneCentre(1, 6), foot, panelShift), inTimeColour);
    write(target, "LATE", at(zoneCentre(7, lastChartedFrame), foot, panelShift), lateColour);
}

void ResultsBreakdown::draw(sf::RenderTarget& target, const LevelView& view, float panelShift)
{
    // Nothing is drawn before build has set the font and layout.
    if (!built) return;
    drawTable(target, view, panelShift);
    drawChart(target, view, panelShift);
}
