/*
 * Writes the game's picture, ending, world, menu, board and mix tables to a stream as one JSON
 * object. writeTableDump opens the top object and hands one Json writer to each section function,
 * which fills a keyed sub-object. The order of sections and keys in the code is the order of the
 * output. Json keeps a stack of per-container flags for commas and a flag for a key awaiting its
 * value. So callers must pair every begin with an end and follow every key with exactly one value.
 */
#include "tools/table_dump.h"

#include "app/frame_time.h"
#include "audio/mix_levels.h"
#include "board/anim_tables.h"
#include "board/art_rows.h"
#include "board/board_fit.h"
#include "board/ending_kinds.h"
#include "board/feedback_layout.h"
#include "board/keycap_layout.h"
#include "board/resolution_variants.h"
#include "board/route_tables.h"
#include "board/tutorial_layout.h"
#include "base/icon_sizes.h"
#include "base/world_tables.h"
#include "input/bindings.h"
#include "input/key_names.h"
#include "tools/sounds/track_music.h"
#include "ui/label_anchors.h"
#include "ui/menu_choices.h"
#include "ui/menu_layout.h"

#include <iomanip>
#include <string>
#include <vector>

namespace {

// A JSON writer just big enough for tables: numbers, strings, lists and objects.
class Json {
public:
    // Seventeen significant digits are enough for any double written here to read back as the same
    // value.
    explicit Json(std::ostream& out) : out(out) { out << std::setprecision(17); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginList() { open('['); }
    void endList() { close(']'); }
    // item() places any comma before the key. keyed then makes the value's own item() skip comma
    // handling, so the value follows its key directly.
    void key(const char* name)
    {
        item();
        // The name is written without escaping, so it must not contain quotes or backslashes; the
        // same holds for string().
        out << '"' << name << "\": ";
        keyed = true;
    }
    // Writes with operator<<, so Number must be a type that prints as a bare number, such as int,
    // float or double.
    template <typename Number>
    void number(Number value)
    {
        item();
        out << value;
    }
    void string(const char* text)
    {
        item();
        out << '"' << text << '"';
    }
    // Writes a flat list of numbers from any range; for example, a std::array<int, 6> becomes [x,
    // y, left, top, width, height].
    template <typename Table>
    void list(const Table& table)
    {
        beginList();
        for (const auto& value : table) number(value);
        endList();
    }
    // Each row must itself be a range of numbers, written as its own list; rows may differ in
    // length.
    template <typename Table>
    void listOfLists(const Table& table)
    {
        beginList();
        for (const auto& row : table) list(row);
        endList();
    }

private:
    // Called before every key, value and opening bracket. In {"a": 1, "b": 2}, key a finds the
    // object's flag true, clears it and writes no comma. The value 1 is skipped because keyed is
    // set. Key b then finds the flag false and writes ", ".
    void item()
    {
        if (keyed) {
            keyed = false;
            return;
        }
        // first is empty only at the top level, where a lone value needs no comma.
        if (!first.empty()) {
            if (!first.back()) out << ", ";
            first.back() = false;
        }
    }
    void open(char bracket)
    {
        item();
        out << bracket;
        // item() has already placed the comma for this container in its parent. The new flag says
        // nothing has been written inside it yet.
        first.push_back(true);
    }
    void close(char bracket)
    {
        // Pops the flag of the innermost open container, so each close must match the most recent
        // unclosed open.
        first.pop_back();
        out << bracket;
    }

    std::ostream& out;
    // A vector<bool> stack: one entry per currently open list or object, pushed by open and popped
    // by close.
    std::vector<bool> first;   // per open list or object: nothing written in it yet
    bool keyed = false;        // a key was written: its value follows without a comma
};

// Each art row becomes a six-number list. count says how many rows to read from rows, so it must
// not exceed the array behind the pointer.
void artRows(Json& json, const ArtRow* rows, int count)
{
    json.beginList();
    for (int i = 0; i < count; ++i) {
        const ArtRow& r = rows[i];
        json.list(std::array<int, 6>{r.x, r.y, r.left, r.top, r.width, r.height});
    }
    json.endList();
}

void point(Json& json, float x, float y)
{
    json.list(std::array<float, 2>{x, y});
}

// Written in the order left, top, width, height; rect below writes the same fields in the same
// order.
void box(Json& json, const ReferenceBox& b)
{
    json.list(std::array<float, 4>{b.left, b.top, b.width, b.height});
}

void pictures(Json& json)
{
    json.key("iconSizes");
    json.list(iconSizes);
    json.key("resolutionVariants");
    json.beginList();
    for (const ResolutionVariantRow& v : resolutionVariants) {
        json.beginObject();
        json.key("name");
        json.string(v.name);
        json.key("minAspect");
        json.number(v.minAspect);
        json.key("size");
        json.list(std::array<int, 2>{v.width, v.height});
        json.key("offset");
        json.number(v.offset);
        json.key("band");
        json.number(v.band);
        json.endObject();
    }
    json.endList();
    json.key("boardAspect");
    json.list(std::array<double, 2>{boardAspectWidth, boardAspectHeight});
    json.key("framesPerHop");
    json.number(framesPerHop);
    json.key("normalCount");
    json.list(normalCount);
    json.key("specialStoredFrames");
    json.listOfLists(specialStoredFrames);
    json.key("creatureRows");
    json.beginList();
    // Each creatureRows entry is passed as a pointer, so its row count comes from frameRowCount at
    // the same route.
    for (size_t route = 0; route < creatureRows.size(); ++route)
        artRows(json, creatureRows[route], frameRowCount[route]);
    json.endList();
    json.key("gaugeSegmentCount");
    json.number(gaugeSegmentCount);
    json.key("gaugeStateCount");
    json.number(gaugeStateCount);
    json.key("gaugeFirstRow");
    json.list(gaugeFirstRow);
    json.key("gaugeRows");
    artRows(json, gaugeRows, gaugeRowCount);
    // world x route x frame, flattened to world x (route x frame) as the sheets are
    json.key("grabHandRows");
    json.beginList();
    // &world[0][0] reads one world's route-by-frame array as a single run of rows, which relies on
    // the nested arrays lying back to back. The count is routes times frames per route.
    for (const auto& world : grabHandRows) artRows(json, &world[0][0], int(std::size(world) * std::size(world[0])));
    json.endList();
    json.key("homeRows");
    json.beginList();
    // homeRows stays nested in the output: one list per world, holding one list of rows per route.
    for (const auto& world : homeRows) {
        json.beginList();
        for (const auto& route : world) artRows(json, route, int(std::size(route)));
        json.endList();
    }
    json.endList();
    json.key("interfaceRows");
    artRows(json, interfaceRows, int(std::size(interfaceRows)));
}

void endings(Json& json)
{
    // Indexed by the integer value of endingKind's result, so these names must stay in that
    // enumeration's order.
    static const char* const kindNames[] = {"inTime", "early", "late", "landed"};
    json.key("landingEnding");
    json.list(landingEnding);
    json.key("endingKinds");
    json.beginList();
    // Walks each route's stored special frames, so endingKinds has exactly the shape of
    // specialStoredFrames, with one name per ending.
    for (size_t route = 0; route < specialStoredFrames.size(); ++route) {
        json.beginList();
        for (size_t ending = 0; ending < specialStoredFrames[route].size(); ++ending)
            json.string(kindNames[static_cast<int>(endingKind(int(route), int(ending)))]);
        json.endList();
    }
    json.endList();
}

void worlds(Json& json)
{
    json.key("routeNames");
    json.beginList();
    for (const char* name : routeNames) json.string(name);
    json.endList();
    json.key("defaultRouteKeys");
    json.beginList();
    // Each default route key is written by name, with its code used as the index into keyNames.
    for (int code : defaultRouteKeys) json.string(keyNames[size_t(code)]);
    json.endList();
    json.key("worldTrack");
    json.list(worldTrack);
    json.key("rowWorld");
    json.list(rowWorld);
    json.key("longestFrameStep");
    json.number(longestFrameStep);
    json.key("trackLength");
    json.list(trackLength);
    json.key("breakMusicOverrun");
    json.number(breakMusicOverrun);
    json.key("trackMeasureLength");
    json.list(trackMeasureLength);
    json.key("layerCount");
    json.listOfLists(layerCount);
    json.key("properLayerCount");
    json.beginList();
    // One row per track and routeCount numbers per row, whatever lengths layerCount's own rows
    // have.
    for (int track = 0; track < int(layerCount.size()); ++track) {
        json.beginList();
        for (int route = 0; route < routeCount; ++route) json.number(properLayerCount(track, route));
        json.endList();
    }
    json.endList();
    json.key("layerSoundMeasures");
    json.listOfLists(layerSoundMeasures);
}

void menus(Json& json)
{
    json.key("referenceSize");
    json.list(std::array<int, 2>{referenceCanvasPixelWidth, referenceCanvasPixelHeight});
    json.key("labelCount");
    json.number(LabelCount);
    json.key("makingOfPageCount");
    json.number(makingOfPageCount);
    json.key("normalListEdges");
    json.list(normalListEdges);
    json.key("exploreListEdges");
    json.list(exploreListEdges);
    json.key("normalListMargins");
    json.list(std::array<float, 2>{normalListMargins.left, normalListMargins.right});
    json.key("exploreListMargins");
    json.list(std::array<float, 2>{exploreListMargins.left, exploreListMargins.right});
    json.key("normalListTop");
    json.number(normalListTop);
    json.key("exploreListTop");
    json.number(exploreListTop);
    // the menu creature beside each row, and beside the tutorial row
    json.key("normalCreatureRows");
    json.beginList();
    // Only the first four rows of creatureLeftRows are written, and the same count is used for
    // creatureRightRows below.
    for (size_t row = 0; row < 4; ++row) point(json, creatureLeftRows[row].x, creatureLeftRows[row].y);
    json.endList();
    json.key("tutorialCreatureRow");
    point(json, creatureTutorialRow.x, creatureTutorialRow.y);
    json.key("exploreCreatureRows");
    json.beginList();
    for (size_t row = 0; row < 4; ++row) point(json, creatureRightRows[row].x, creatureRightRows[row].y);
    json.endList();
    json.key("resetRecordsBox");
    box(json, resetRecordsBox);
    json.key("makingOfBand");
    json.list(std::array<float, 2>{makingOfBandTop, makingOfBandBottom});
    json.key("medallion");
    json.beginObject();
    json.key("size");
    json.list(std::array<float, 2>{medallion.width, medallion.height});
    json.key("centre");
    point(json, medallion.centreX, medallion.centreY);
    json.key("mostWidthShare");
    json.number(medallion.mostWidthShare);
    json.endObject();
    json.key("volumeIconAt");
    point(json, volumeIconAt.x, volumeIconAt.y);
    json.key("panelButtons");
    json.beginList();
    for (const ReferenceBox& b : panelButtons) box(json, b);
    json.endList();
    json.key("panelTextBox");
    box(json, panelTextBox);
    json.key("breakdownTable");
    box(json, breakdownTable);
    json.key("breakdownChart");
    box(json, breakdownChart);
    // the results panel's key hints under the result line, as they stand on the panel
    json.key("resultsKeys");
    // The box is assembled from the results-keys label anchor's x plus separate top, width and
    // height values.
    box(json, {labelAnchors[LabelResultsKeys].x, resultsKeysTop, resultsKeysWidth, resultsKeysHeight});
    // the explore list's columns, in its picture's pixels, and where the list stands
    json.key("exploreList");
    json.beginObject();
    json.key("width");
    json.number(exploreListWidth);
    json.key("rowBoxes");
    json.list(std::array<float, 2>{exploreRowBoxes.left, exploreRowBoxes.right});
    json.key("backStrip");
    json.number(exploreBackStrip);
    json.key("timeColumn");
    json.number(exploreTimeColumn);
    json.key("titleLeft");
    json.number(rowTitleLeft);
    json.endObject();
    json.key("normalDotsLeft");
    json.number(dotsRows[0].x);
    // the first run's word on the tutorial row, in the best-score column
    json.key("normalScoreColumn");
    json.number(normalScoreColumn);
    json.key("tutorialHintColour");
    json.list(std::array<int, 3>{tutorialHintColour.r, tutorialHintColour.g, tutorialHintColour.b});
}

// Each sound file's role: the RMS level the generator renders it to, and the
// volume the game plays it at.
void mixLevels(Json& json)
{
    // Pairs each sound role's target RMS level with its playback volume; firstLayer and topLayer
    // share layerVolume.
    struct Role {
        const char* name;
        double rmsDb;
        float volume;
    };
    const Role roles[] = {
        {"drone", mix::droneRmsDb, mix::droneVolume},
        {"firstLayer", mix::firstLayerRmsDb, mix::layerVolume},
        {"topLayer", mix::topLayerRmsDb, mix::layerVolume},
        {"breakMusic", mix::breakMusicRmsDb, mix::breakMusicVolume},
        {"touch", mix::touchRmsDb, mix::touchVolume},
        {"menuClick", mix::menuClickRmsDb, mix::menuClickVolume},
        {"menuLoop", mix::menuLoopRmsDb, mix::menuLoopVolume},
        {"menuLoudLoop", mix::menuLoudLoopRmsDb, mix::menuLoudLoopVolume},
        {"error", mix::errorRmsDb, mix::errorVolume},
    };
    // An object keyed by role name, each holding its rmsDb and volume, in the order of roles.
    json.key("roles");
    json.beginObject();
    for (const Role& role : roles) {
        json.key(role.name);
        json.beginObject();
        json.key("rmsDb");
        json.number(role.rmsDb);
        json.key("volume");
        json.number(role.volume);
        json.endObject();
    }
    json.endObject();
    json.key("peakCeiling");
    json.number(mix::peakCeiling);
    json.key("errorAboveMenuMaxDb");
    json.number(mix::errorAboveMenuMaxDb);
    json.key("touchUnderMusicDb");
    json.number(mix::touchUnderMusicDb);
    json.key("droneFadeSeconds");
    json.number(mix::droneFadeSeconds);
    json.key("droneFadeInSeconds");
    json.number(mix::droneFadeInSeconds);
    json.key("pauseFadeSeconds");
    json.number(mix::pauseFadeSeconds);
    json.key("menuLoopFadeSeconds");
    json.number(mix::menuLoopFadeSeconds);
    json.key("silentBeforeStopSeconds");
    json.number(mix::silentBeforeStopSeconds);
    json.key("routePan");
    json.list(mix::routePan);
}

void rect(Json& json, const ReferenceBox& r)
{
    json.list(std::array<float, 4>{r.left, r.top, r.width, r.height});
}

// What the game lays over the board: the keycaps and the tutorial's pictures.
void board(Json& json)
{
    json.key("keycaps");
    json.beginList();
    for (const ReferenceBox& cap : boardKeycaps) rect(json, cap);
    json.endList();
    json.key("tutorialKeycaps");
    json.beginList();
    for (const ReferenceBox& cap : tutorialKeycaps) rect(json, cap);
    json.endList();
    // the routes whose large keycap each step shows, from the first words to "Well done!"
    json.key("tutorialStepRoutes");
    json.beginList();
    // Steps run from 0 through tutorialWellDoneStep inclusive. Each step gets the list of tutorial
    // keycap routes it shows, which may be empty.
    for (int step = 0; step <= tutorialWellDoneStep; ++step) {
        std::vector<int> routes;
        for (int r = 0; r < static_cast<int>(tutorialKeycaps.size()); ++r)
            if (tutorialStepShowsRoute(step, r)) routes.push_back(r);
        json.list(routes);
    }
    json.endList();
    json.key("routeColours");
    json.beginList();
    for (const RouteColour& c : routeColours) json.list(std::array<int, 3>{c.r, c.g, c.b});
    json.endList();
    // the feedback on the player's grabs
    json.key("feedbackInk");
    json.list(std::array<int, 3>{feedbackInk.r, feedbackInk.g, feedbackInk.b});
    json.key("feedbackPaper");
    json.list(std::array<int, 3>{feedbackPaper.r, feedbackPaper.g, feedbackPaper.b});
    json.key("grabMarkCentres");
    json.beginList();
    for (const ReferencePoint& p : grabMarkCentres) point(json, p.x, p.y);
    json.endList();
    json.key("grabMarkLetters");
    json.number(grabMarkLetters);
    json.key("grabMarkRise");
    json.number(grabMarkRise);
    json.key("streakCentre");
    point(json, streakCentre.x, streakCentre.y);
    json.key("streakLetters");
    json.number(streakLetters);
    json.key("countInLetters");
    json.number(countInLetters);
    json.key("readyCentre");
    point(json, readyCentre.x, readyCentre.y);
    json.key("finalStageLevel");
    json.number(finalStageLevel);
    json.key("tutorialStepBox");
    rect(json, tutorialStepBox);
    json.key("tutorialHintBox");
    rect(json, tutorialHintBox);
    // the tutorial's pictures on the board, then the final stage's banner
    json.key("tutorialFileCount");
    // The +1 counts the final stage's banner after the tutorial pictures.
    json.number(tutorialPictureCount + 1);
    json.key("tutorialRuleCount");
    json.number(tutorialRuleCount);
    json.key("tutorialWellDoneStep");
    json.number(tutorialWellDoneStep);
    json.key("tutorialPictureMargin");
    json.number(tutorialPictureMargin);
    json.key("tutorialPictures");
    json.beginList();
    for (int k = 0; k < tutorialHeldPictures; ++k) {
        json.beginObject();
        json.key("file");
        // Indices below tutorialPictureCount name tut files; later ones name rule files counted
        // again from 0. Were tutorialPictureCount 5, k = 6 would give rule1.png.
        const std::string file = k < tutorialPictureCount
                                     ? "graphs/Tuto/tut" + std::to_string(k) + ".png"
                                     : "graphs/Tuto/rule" + std::to_string(k - tutorialPictureCount) + ".png";
        // file lives until the end of this iteration, so its c_str() stays valid while string()
        // writes it.
        json.string(file.c_str());
        json.key("box");
        rect(json, tutorialBoxOf(k));
        json.key("picture");
        rect(json, tutorialPictureRect(k));
        json.endObject();
    }
    json.endList();
}

} // namespace

// Each section is written as a keyed object that its function fills. The last endObject closes the
// top object, and the newline ends the output.
void writeTableDump(std::ostream& out)
{
    Json json(out);
    json.beginObject();
    json.key("pictures");
    json.beginObject();
    pictures(json);
    json.endObject();
    json.key("endings");
    json.beginObject();
    endings(json);
    json.endObject();
    json.key("worlds");
    json.beginObject();
    worlds(json);
    json.endObject();
    json.key("menus");
    json.beginObject();
    menus(json);
    json.endObject();
    json.key("board");
    json.beginObject();
    board(json);
    json.endObject();
    json.key("mix");
    json.beginObject();
    mixLevels(json);
    json.endObject();
    json.endObject();
    out << '\n';
}
