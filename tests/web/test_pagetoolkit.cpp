// The page's toolkit natively: the messages it posts to the page's script
// for each control, command, layer and document, and the page's input back
// to the handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/features.h"
#include "app/program.h"
#include "platform/web/bridge.h"
#include "platform/web/page.h"

namespace {

using platform::Identity;

// The number a message gives its element.
int idof(const std::string& message) {
    // Takes the first "id": followed by digits, so a control message yields the element's own
    // number, not the "window": number after it; a message with none gives -1.
    std::smatch found;
    if (!std::regex_search(message, found, std::regex(R"("id":(\d+))"))) return -1;
    return std::stoi(found[1]);
}

struct Page : ::testing::Test {
    // web::takeposted is a free function, not a member of the toolkit, so the fixture drains it on
    // entry and on exit to keep one test's messages out of another's.
    Page() { web::takeposted(); }
    ~Page() override { web::takeposted(); }
    // The one message posted since the last look.
    std::string posted() {
        // Expects exactly one message since the last take; with none it returns an empty string,
        // so the caller's comparison fails instead of reading an empty vector.
        const auto messages = web::takeposted();
        EXPECT_EQ(messages.size(), 1U);
        return messages.empty() ? "" : messages.back();
    }

    web::PageToolkit toolkit{800, 600, ","};
};

TEST_F(Page, EachControlIsOneMessageWithItsIdentity) {
    platform::FormWindow& form = toolkit.newformwindow({"rixotext", "Controls", "All of them"});
    const auto made = web::takeposted();
    // Making a form window posts two messages: the window itself, which takes id 1, and its text
    // size.
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(made[0], R"({"op":"window","id":1,"kind":"form","identity":{"name":"rixotext",)"
                       R"("accessible":"Controls","description":"All of them"}})");
    // Its words' size: capitals 1.5 % of the screen's 600 lines.
    EXPECT_EQ(made[1], R"({"op":"textsize","id":1,"pixels":12})");
    // One identity is reused for every control, so the expected messages differ only in kind and
    // extra fields.
    const Identity named{"name", "Name", "Says"};
    const std::string said =
        R"("identity":{"name":"name","accessible":"Name","description":"Says"})";
    struct Case {
        std::function<void()> add;
        std::string want;  // after "op":"control","id":N,"window":1,
    };
    // The check box's caption "ignored" does not appear in its message, while the label's text and
    // background flag do.
    const std::vector<Case> cases{
        {[&] { form.addcheckbox(named, {}, "ignored"); }, R"("kind":"checkbox",)" + said},
        {[&] { form.addlabel(named, {}, "Reflected = 1", true); },
         R"("kind":"label",)" + said + R"(,"text":"Reflected = 1","windowbackground":true)"},
        {[&] {
             form.addscrollbar({.identity = named,
                                .min = 1,
                                .max = 90,
                                .value = 30,
                                .largechange = 5,
                                .smallchange = 1,
                                .divisor = 100},
                               [] {});
         },
         R"("kind":"scrollbar",)" + said +
             R"(,"min":1,"max":90,"value":30,"large":5,"small":1,"divisor":100)"},
        {[&] { form.addtextbox(named, {}); }, R"("kind":"textbox",)" + said},
        {[&] { form.addcaption(named, {}, "ΥΛΙΚΑ"); },
         R"("kind":"caption",)" + said + R"(,"text":"ΥΛΙΚΑ")"},
        {[&] {
             form.addtoggle(named, {"namecaption", "Name", ""}, {}, [](bool) {});
         },
         R"("kind":"toggle",)" + said +
             R"(,"caption":{"name":"namecaption","accessible":"Name","description":""})"},
        {[&] { form.addbutton(named, {}, [] {}); }, R"("kind":"button",)" + said},
        {[&] { form.addlist(named, {}, [](int) {}); }, R"("kind":"list",)" + said},
        {[&] {
             form.addchoice(named, {{"a", "A", ""}, {"b", "B", "b's"}}, {}, [](int) {});
         },
         R"("kind":"choice",)" + said +
             R"(,"options":[{"name":"a","accessible":"A","description":""},)"
             R"({"name":"b","accessible":"B","description":"b's"}])"},
        {[&] { form.addentry(named, {}, [](const std::string&) {}); }, R"("kind":"entry",)" + said},
        {[&] { form.addtable(named, {}); }, R"("kind":"table",)" + said},
        {[&] { form.addgraph(named, {}); }, R"("kind":"graph",)" + said},
    };
    // Ids count on from the window's 1, one per control in creation order, so the first control is
    // 2; id is raised before each comparison.
    int id = 1;
    for (const Case& each : cases) {
        each.add();
        ++id;
        EXPECT_EQ(posted(), R"({"op":"control","id":)" + std::to_string(id) + R"(,"window":1,)" +
                                each.want + "}");
    }
    // A row break is posted against the window's id, not a control's.
    form.newrow();
    EXPECT_EQ(posted(), R"({"op":"newrow","id":1})");
    // A new language's names, with the window's number: two windows may have
    // controls of one name.
    form.setidentity(named);
    EXPECT_EQ(posted(), R"({"op":"identity","id":1,)" + said + "}");
}

TEST_F(Page, ControlsPostOnlyWhatChanges) {
    platform::FormWindow& form = toolkit.newformwindow({"rixotext", "", ""});
    web::takeposted();
    platform::Label& label = form.addlabel({"Label1", "", ""}, {}, "24,04", false);
    // The label's id is read back from its creation message.
    const int id = idof(posted());
    // The animation sets read-outs to what they were at every step.
    label.setcaption("24,04");
    // The caption is the same and the label is already visible, so neither call posts anything.
    label.setvisible(true);
    EXPECT_TRUE(web::takeposted().empty());
    label.setcaption("30,00");
    EXPECT_EQ(posted(), R"({"op":"text","id":)" + std::to_string(id) + R"(,"text":"30,00"})");
    label.setvisible(false);
    EXPECT_EQ(posted(), R"({"op":"visible","id":)" + std::to_string(id) + R"(,"on":false})");
    EXPECT_EQ(label.caption(), "30,00");
    EXPECT_FALSE(label.visible());
    // What a screen reader hears instead of the caption, until the next caption.
    label.setspoken("ΤΟΥ 30,00");
    EXPECT_EQ(posted(), R"({"op":"spoken","id":)" + std::to_string(id) + R"(,"text":"ΤΟΥ 30,00"})");
    // Repeating the same spoken text posts nothing.
    label.setspoken("ΤΟΥ 30,00");
    EXPECT_TRUE(web::takeposted().empty());
    // Setting the caption, even to its present value, clears the spoken text and posts an empty
    // spoken message rather than a text one.
    label.setcaption("30,00");
    EXPECT_EQ(posted(), R"({"op":"spoken","id":)" + std::to_string(id) + R"(,"text":""})");

    platform::List& list = form.addlist({"ylika", "", ""}, {}, [](int) {});
    const int listid = idof(posted());
    // New items post two messages; only the first, the items themselves, is checked here.
    list.setitems({"", "αέρας → νερό"});
    const auto messages = web::takeposted();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0], R"({"op":"items","id":)" + std::to_string(listid) +
                               R"(,"items":["","αέρας → νερό"]})");
    list.setitems({"", "αέρας → νερό"});
    EXPECT_TRUE(web::takeposted().empty());
    // A place the list no longer has is none.
    list.setcurrent(5);
    // Index 5 is past the two items, so current becomes -1 and that is posted.
    EXPECT_EQ(list.current(), -1);
    EXPECT_EQ(posted(), R"({"op":"current","id":)" + std::to_string(listid) + R"(,"index":-1})");

    platform::TableView& table = form.addtable({"fresneltable", "", ""}, {});
    const int tableid = idof(posted());
    // A table is a corner heading, column titles, and rows that each have a heading and cells.
    const platform::Table rows{"", {"r", "t"}, {{"s (⊥)", {"0,5", "—"}}}};
    table.settable(rows);
    // The j delimiter is needed because "s (⊥)" followed by a quote would end a plain R"( string
    // early.
    EXPECT_EQ(posted(), R"({"op":"table","id":)" + std::to_string(tableid) +
                            R"(,"table":{"corner":"","columns":["r","t"],)"
                            R"j("rows":[{"heading":"s (⊥)","cells":["0,5","—"]}]}})j");
    // An identical table posts nothing.
    table.settable(rows);
    EXPECT_TRUE(web::takeposted().empty());
}

TEST_F(Page, AGraphAsPlainData) {
    // A panel is a form window with a close handler, which does nothing here.
    platform::FormWindow& form = toolkit.newpanel({"fresnel", "", ""}, {}, [] {});
    web::takeposted();
    platform::GraphView& view = form.addgraph({"graph", "", ""}, {});
    const int id = idof(posted());
    const platform::Pen pen{{platform::rgb(0, 90, 200)}, 2, platform::Dash::dashed};
    view.setgraph({.x = {.title = "θ₁", .high = 90, .tick = 10},
                   .y = {.low = -1, .tick = 0.5, .minor = 1, .decimals = 1, .pad = 0.25},
                   .shade = platform::Shade{"totalreflection", "ολική", 42, {0x808080, 60}},
                   .series = {{"rs", "rₛ", pen, {{0, 0.5}, {90, 1}}, false}},
                   .markers = {{"brewsterline", "θB", 56, pen, true}},
                   .cursor = 30,
                   .title = "Fresnel"});
    // Unset fields come out as 0, or "" for titles, and y's high as 1; the shade's 0x808080 with
    // 60 becomes [128,128,128,60], a pen colour given without alpha gets 255, and each series'
    // points are flattened into x, y pairs.
    EXPECT_EQ(
        posted(),
        R"({"op":"graph","id":)" + std::to_string(id) +
            R"(,"graph":{"x":{"title":"θ₁","low":0,"high":90,"tick":10,"minor":0,"decimals":0,)"
            R"("pad":0},"y":{"title":"","low":-1,"high":1,"tick":0.5,"minor":1,"decimals":1,)"
            R"("pad":0.25},"shade":{"name":"totalreflection","title":"ολική","from":42,)"
            R"("paint":[128,128,128,60]},"series":[{"name":"rs","title":"rₛ","pen":{"paint":)"
            R"([0,90,200,255],"width":2,"dash":"dashed"},"points":[0,0.5,90,1],"dots":false}],)"
            R"("markers":[{"name":"brewsterline","label":"θB","x":56,"pen":{"paint":)"
            R"([0,90,200,255],"width":2,"dash":"dashed"},"labelleft":true}],"cursor":30,)"
            R"("title":"Fresnel"}})");
    // An empty graph posts its shade as null.
    view.setgraph({});
    EXPECT_NE(posted().find(R"("shade":null)"), std::string::npos);
}

// A layer whose scene is one of each item, made from the view it is given.
class Sampled final : public platform::Layer {
public:
    // The polyline and the arc go through view.pixel, so their posted numbers show the view's
    // mapping; the fill's corners are given as they are.
    platform::Scene scene(const platform::View& view) const override {
        // asked is mutable because scene is const; the test uses it to see whether the toolkit
        // asked for a scene.
        ++asked;
        const platform::Pen pen{{platform::rgb(0, 110, 40)}, 2, platform::Dash::dashdot};
        const platform::Extent extent = view.measure("θ₁", 10);
        return {{platform::Polyline{{view.pixel(0, 0), view.pixel(200, 100)}, pen},
                 platform::Arc{view.pixel(100, 50), 10, 5, 90, -45, pen},
                 platform::Fill{{{0, 0}, {1, 0}, {0, 1}}, {platform::rgb(200, 30, 60), 128}},
                 platform::Text{.box = {1, 2, extent.width, extent.height},
                                .lines = {"θ₁"},
                                .pixels = 10,
                                .align = platform::Align::left}}};
    }
    mutable int asked = 0;
};

TEST_F(Page, LayersArePostedForThePictureAfterEachResizeAndChange) {
    platform::DrawingWindow& window = toolkit.newdrawingwindow({"rixo", "", ""});
    // A world twice as wide as tall.
    window.surface().Scale(0, 100, 200, 0);
    web::takeposted();
    Sampled layer;
    // A layer added before the picture has a size posts nothing.
    window.addlayer(layer);
    // Nothing to draw over before the picture has a size.
    EXPECT_TRUE(web::takeposted().empty());
    // 100 by 50 CSS pixels at two device pixels each.
    toolkit.resize(200, 100, 2);
    // With a 100 by 50 view, x0 0 and xscale 0.5, y0 50 and yscale -0.5, world (200, 100) lands on
    // pixel (100, 0) and (100, 50) on (50, 25). The text box's 12 by 12 is two characters × 0.6 ×
    // 10 pixels wide and one line × 1.2 × 10 pixels tall.
    const std::string want =
        R"({"op":"layer","id":1,"index":0,"view":{"width":100,"height":50,"x0":0,"xscale":0.5,)"
        R"("y0":50,"yscale":-0.5},"scene":[)"
        R"({"type":"polyline","points":[0,50,100,0],"pen":{"paint":[0,110,40,255],"width":2,)"
        R"("dash":"dashdot"}},)"
        R"({"type":"arc","centre":[50,25],"rx":10,"ry":5,"start":90,"span":-45,"pen":{"paint":)"
        R"([0,110,40,255],"width":2,"dash":"dashdot"}},)"
        R"({"type":"fill","corners":[0,0,1,0,0,1],"paint":[200,30,60,128]},)"
        // Measured natively at 0.6 em a character and 1.2 em a line.
        R"({"type":"text","box":[1,2,12,12],"lines":["θ₁"],"pixels":10,"ink":[0,0,0,255],)"
        R"("card":[0,0,0,0],"outline":{"paint":[0,0,0,0],"width":0,"dash":"solid"},"radius":0,)"
        R"("align":"left"}]})";
    EXPECT_EQ(posted(), want);
    // A change to an added layer reposts its whole scene, unchanged here.
    window.layerchanged(layer);
    EXPECT_EQ(posted(), want);
    Sampled other;
    // A layer never added to the window is ignored: nothing is posted and its scene is never asked
    // for.
    window.layerchanged(other);
    EXPECT_TRUE(web::takeposted().empty());
    EXPECT_EQ(other.asked, 0);
    // Once the picture has a size, a newly added layer is posted at once with the next index.
    window.addlayer(other);
    EXPECT_NE(posted().find(R"("index":1)"), std::string::npos);
    // A resize reposts every layer, in index order, each with the new view.
    toolkit.resize(400, 200, 2);
    const auto again = web::takeposted();
    ASSERT_EQ(again.size(), 2U);
    EXPECT_NE(again[0].find(R"("index":0,"view":{"width":200,"height":100)"), std::string::npos);
    EXPECT_NE(again[1].find(R"("index":1)"), std::string::npos);
}

TEST_F(Page, TheDescriptionIsItsPartsJoined) {
    platform::DrawingWindow& window = toolkit.newdrawingwindow({"rixo", "", ""});
    web::takeposted();
    // The whole description is posted each time, under the window's id.
    const auto said = [](const std::string& text) {
        return R"({"op":"describe","id":1,"text":")" + text + R"("})";
    };
    window.describe("picture", "Rays.");
    EXPECT_EQ(posted(), said("Rays."));
    // An empty part leaves the joined text unchanged, so nothing is posted.
    window.describe("huygens", "");
    EXPECT_TRUE(web::takeposted().empty());
    window.describe("huygens", "Wavelets.");
    EXPECT_EQ(posted(), said("Rays. Wavelets."));
    // In the order first given, whatever the order of change.
    window.describe("picture", "Waves.");
    EXPECT_EQ(posted(), said("Waves. Wavelets."));
    // Emptying a part drops it and its separating space.
    window.describe("picture", "");
    EXPECT_EQ(posted(), said("Wavelets."));
    // Setting a part to its present text posts nothing.
    window.describe("huygens", "Wavelets.");
    EXPECT_TRUE(web::takeposted().empty());
}

TEST_F(Page, CommandsFullScreenAndThePicture) {
    platform::DrawingWindow& window = toolkit.newdrawingwindow({"rixo", "", ""});
    web::takeposted();
    int runs = 0;
    // A command is a control of its window, so it takes the next id, 2.
    window.addcommand({.identity = {"provoli", "", ""},
                       .caption = "ΟΛΗ Η ΟΘΟΝΗ",
                       .keys = "F11",
                       .checkable = true},
                      [&] { ++runs; });
    // fullscreenkeys comes out false when it is not set.
    EXPECT_EQ(posted(), R"({"op":"control","id":2,"window":1,"kind":"command","identity":)"
                        R"({"name":"provoli","accessible":"","description":""},)"
                        R"("caption":"ΟΛΗ Η ΟΘΟΝΗ","keys":"F11","checkable":true,)"
                        R"("fullscreenkeys":false})");
    // Commands are found by name; the caption is posted as text under the command's id.
    window.setcommandcaption("provoli", "FULL SCREEN");
    EXPECT_EQ(posted(), R"({"op":"text","id":2,"text":"FULL SCREEN"})");
    window.setcommandchecked("provoli", true);
    EXPECT_EQ(posted(), R"({"op":"checked","id":2,"on":true})");
    // An unknown command name posts nothing.
    window.setcommandcaption("nosuch", "");
    EXPECT_TRUE(web::takeposted().empty());
    // Input on the command's id runs its handler once and reports that it was handled.
    EXPECT_TRUE(toolkit.input(2, 0));
    EXPECT_EQ(runs, 1);

    std::vector<bool> heard;
    window.watchfullscreen([&](bool on) { heard.push_back(on); });
    // Turning full screen on posts to the window and tells the watcher.
    window.setfullscreen(true);
    EXPECT_EQ(posted(), R"({"op":"fullscreen","id":1,"on":true})");
    EXPECT_TRUE(window.fullscreen());
    // Asking for the state already set neither posts nor calls the watcher, since heard holds only
    // one true.
    window.setfullscreen(true);
    // The browser's own way out: nothing to ask of the page.
    toolkit.fullscreenchanged(false);
    EXPECT_TRUE(web::takeposted().empty());
    EXPECT_FALSE(window.fullscreen());
    // The watcher heard both the program's own change and the browser's, in that order.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // Copy and save post only the window's id.
    window.copypicture();
    EXPECT_EQ(posted(), R"({"op":"copy","id":1})");
    window.savepicture();
    EXPECT_EQ(posted(), R"({"op":"save","id":1})");
    // printpicture takes lines, tables and graphs; with no graphs it posts an empty graphs list.
    window.printpicture({{"n2/n1 = 1,50"}, {{"FRESNEL", {"r"}, {{"s", {"0,2"}}}}}});
    EXPECT_EQ(posted(), R"({"op":"print","id":1,"lines":["n2/n1 = 1,50"],"tables":[{"corner":)"
                        R"("FRESNEL","columns":["r"],"rows":[{"heading":"s","cells":["0,2"]}]}],)"
                        R"("graphs":[]})");
    // A graph goes under the tables, as a panel's graph would be posted.
    platform::Graph graph;
    graph.title = "sin";
    window.printpicture({{}, {}, {graph}});
    const std::string printed = posted();
    // rfind from position 0 can only match at the start, so this is a starts-with check.
    EXPECT_EQ(printed.rfind(R"({"op":"print","id":1,"lines":[],"tables":[],"graphs":[{"x":)", 0),
              0U)
        << printed;
    EXPECT_NE(printed.find(R"("title":"sin")"), std::string::npos) << printed;
    // showdocument posts the document with show true; setdocument posts the same shape with show
    // false.
    toolkit.showdocument({"voitheia", "Βοήθεια", ""}, "ΒΟΗΘΕΙΑ", "<h3>Ελληνικά</h3>");
    EXPECT_EQ(posted(), R"({"op":"document","identity":{"name":"voitheia","accessible":)"
                        R"("Βοήθεια","description":""},"title":"ΒΟΗΘΕΙΑ","html":)"
                        R"("<h3>Ελληνικά</h3>","show":true})");
    toolkit.setdocument({"voitheia", "Help", ""}, "HELP", "<h3>English</h3>");
    EXPECT_EQ(posted(), R"({"op":"document","identity":{"name":"voitheia","accessible":)"
                        R"("Help","description":""},"title":"HELP","html":)"
                        R"("<h3>English</h3>","show":false})");
}

TEST_F(Page, InputReachesTheHandlersAsTheUsersWouldGiveIt) {
    platform::FormWindow& form = toolkit.newformwindow({"rixotext", "", ""});
    web::takeposted();
    std::vector<std::string> heard;
    // Reads the id from the first message taken; at throws if nothing was posted.
    const auto id = [&] { return idof(web::takeposted().at(0)); };
    platform::Toggle& toggle = form.addtoggle({"kathetos", "", ""}, {"kathetoscaption", "", ""}, {},
                                              [&](bool on) { heard.push_back(on ? "on" : "off"); });
    const int toggleid = id();
    platform::Button& button =
        form.addbutton({"antistrofi", "", ""}, {}, [&] { heard.push_back("click"); });
    const int buttonid = id();
    platform::List& list = form.addlist(
        {"ylika", "", ""}, {}, [&](int i) { heard.push_back("list " + std::to_string(i)); });
    const int listid = id();
    platform::Choice& choice =
        form.addchoice({"graphmode", "", ""}, {{"a", "", ""}, {"b", "", ""}}, {},
                       [&](int i) { heard.push_back("choice " + std::to_string(i)); });
    const int choiceid = id();
    platform::Entry& entry = form.addentry({"entry", "", ""}, {}, [&](const std::string& text) {
        heard.push_back("entered " + text);
    });
    const int entryid = id();
    // Only the maximum, 12, is set; every other field keeps its default.
    platform::ScrollBar& bar = form.addscrollbar({.identity = {"taxytita", "", ""}, .max = 12},
                                                 [&] { heard.push_back("bar"); });
    const int barid = id();
    platform::TableView& table = form.addtable({"fresneltable", "", ""}, {});
    const int tableid = id();

    // Input returns true when it reached a control.
    EXPECT_TRUE(toolkit.input(toggleid, 1));
    // The toggle is already on, so no handler runs.
    toolkit.input(toggleid, 1);  // no change, no handler
    EXPECT_TRUE(toggle.checked());
    // The program's own change shows on the page and runs the handler, as the desktop's does.
    toggle.setchecked(false);
    EXPECT_EQ(web::takeposted(),
              std::vector<std::string>{R"({"op":"checked","id":)" + std::to_string(toggleid) +
                                       R"(,"on":false})"});
    // The three button inputs add only one "click": a disabled button and a hidden one both ignore
    // input.
    toolkit.input(buttonid, 0);
    button.setenabled(false);
    toolkit.input(buttonid, 0);  // a disabled button does nothing
    button.setenabled(true);
    button.setvisible(false);
    toolkit.input(buttonid, 0);
    toolkit.input(listid, 2);
    EXPECT_EQ(list.current(), 2);
    toolkit.input(choiceid, 1);
    EXPECT_EQ(choice.current(), 1);
    EXPECT_TRUE(toolkit.text(entryid, "1,5"));
    EXPECT_EQ(entry.text(), "1,5");
    // 40 is clamped to the bar's maximum of 12, and the handler still runs.
    toolkit.input(barid, 40);  // kept in its range
    EXPECT_EQ(bar.value(), 12);
    // Selecting a table row changes selected, but with no handler given it adds nothing to heard.
    toolkit.input(tableid, 1);
    EXPECT_EQ(table.selected(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "off", "click", "list 2", "choice 1",
                                               "entered 1,5", "bar"}));
    // An unknown id, and text sent to a control that takes no text, are both refused.
    EXPECT_FALSE(toolkit.input(999, 0));
    EXPECT_FALSE(toolkit.text(toggleid, "not a text's"));

    // The user's close box hides the panel and tells its feature.
    int closed = 0;
    web::takeposted();
    toolkit.newpanel({"fresnel", "", ""}, {}, [&] { ++closed; });
    const int panelid = id();
    // Input on the panel's own id is its close box.
    toolkit.input(panelid, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(web::takeposted(),
              std::vector<std::string>{R"({"op":"visible","id":)" + std::to_string(panelid) +
                                       R"(,"on":false})"});
    // End posts end as the last message; after it the toolkit takes no more input.
    toolkit.End();
    EXPECT_EQ(web::takeposted().back(), R"({"op":"end"})");
    EXPECT_FALSE(toolkit.input(toggleid, 0));
}

// The whole program with every feature of the build, as the page makes it.
TEST_F(Page, TheProgramsFeaturesReachThePage) {
    // The features are added before Main, and the resize is what makes the layers post.
    app::Program program(toolkit);
    app::Features features(program, toolkit);
    app::addall(features);
    program.Main();
    toolkit.resize(600, 300, 1);
    const auto messages = web::takeposted();
    // Returns the first message that contains part, or an empty string.
    const auto find = [&](const std::string& part) {
        for (const std::string& m : messages) {
            if (m.find(part) != std::string::npos) return m;
        }
        return std::string();
    };
    // Each name must appear as an identity in some message.
    for (const char* name :
         {"kathetos", "taxytita", "ylika", "antistrofi", "showfresnel", "huygens", "enabima",
          "provoli", "antigrafi", "apothikefsi", "ektyposi", "mystirio", "provlepsi", "ergastirio",
          "katagrafi", "pinakasdokimon", "snell", "rythmisi", "kodikasqr"}) {
        EXPECT_NE(find(std::string(R"("identity":{"name":")") + name + '"'), "") << name;
    }
    // Nothing over the picture until the normal and angles are asked for.
    EXPECT_NE(find(R"("index":0,"view":{"width":600,"height":300)"), "");
    // No message holds an arc yet.
    EXPECT_EQ(find(R"("type":"arc")"), "");
    const int box = idof(find(R"("name":"kathetos")"));
    web::takeposted();
    // Turning kathetos on reposts window 1's layer 0, now with an arc and the angle read-out.
    toolkit.input(box, 1);
    const auto drawn = web::takeposted();
    const auto layer = std::find_if(drawn.begin(), drawn.end(), [](const std::string& m) {
        return m.starts_with(R"({"op":"layer","id":1,"index":0)");
    });
    ASSERT_NE(layer, drawn.end());
    EXPECT_NE(layer->find(R"("type":"arc")"), std::string::npos);
    EXPECT_NE(layer->find("θ₁ = 30,0°"), std::string::npos);
}

// What a lesson that travels and a lab's table ask of the page, and what a
// mystery hides there.
TEST_F(Page, TextsFilesCodesAndLanguagesForTheScript) {
    // copytext posts the text as given, with the tab and newline escaped in the JSON.
    toolkit.copytext("1\t30,0\n");
    EXPECT_EQ(posted(), R"({"op":"copytext","text":"1\t30,0\n"})");
    // A saved file is a name, a MIME type and its text.
    toolkit.savetext({"wavebend-lab.csv", "text/csv", "a,b\r\n"});
    EXPECT_EQ(posted(), R"({"op":"savetext","name":"wavebend-lab.csv","type":"text/csv",)"
                        R"("text":"a,b\r\n"})");
    toolkit.showcode({"qr", "QR code", "The link"}, "QR", "file:///w.html#a=40");
    EXPECT_EQ(posted(), R"({"op":"code","identity":{"name":"qr","accessible":"QR code",)"
                        R"("description":"The link"},"title":"QR","text":"file:///w.html#a=40"})");

    // The languages the script has, and the one the program asks for.
    EXPECT_EQ(toolkit.languages(), std::vector<std::string>{"el"});
    // The list is NUL-separated; the explicit length of 6 keeps the embedded NULs, where a plain C
    // string would stop at the first one.
    toolkit.setlanguages(std::string_view("el\0en\0", 6));
    toolkit.setaddress("file:///w.html");
    EXPECT_EQ(toolkit.languages(), (std::vector<std::string>{"el", "en"}));
    EXPECT_EQ(toolkit.address(), "file:///w.html");
    // speak posts the language and makes it the current one.
    toolkit.speak("en");
    EXPECT_EQ(posted(), R"({"op":"speak","language":"en"})");
    EXPECT_EQ(toolkit.language(), "en");

    // A mystery's ratio bar hidden, a set-up's reflected wave checked: each
    // posted once, and the user's own click not posted back.
    platform::FormWindow& form = toolkit.newformwindow({"rixotext", "", ""});
    web::takeposted();
    platform::ScrollBar& bar =
        form.addscrollbar({.identity = {"n1overn2", "", ""}, .max = 300}, [] {});
    const int barid = idof(posted());
    platform::CheckBox& box = form.addcheckbox({"reflected", "", ""}, {}, "");
    const int boxid = idof(posted());
    // Two identical calls post a single message.
    bar.setvisible(false);
    bar.setvisible(false);
    EXPECT_EQ(posted(), R"({"op":"visible","id":)" + std::to_string(barid) + R"(,"on":false})");
    box.setchecked(true);
    box.setchecked(true);
    EXPECT_EQ(posted(), R"({"op":"checked","id":)" + std::to_string(boxid) + R"(,"on":true})");
    // A click from the page sets the box's value without posting it back.
    toolkit.input(boxid, 0);
    EXPECT_EQ(box.value(), 0);
    EXPECT_TRUE(web::takeposted().empty());
}

}  // namespace
