/*
 * Checks the drawing side of the engine, from camera arithmetic down to the pixels of a
 * screenshot. Most tests stop at the draw list, whose vertex colours carry a number for each
 * object, so the order of painting can be read without a graphics device. Others work on an atlas
 * directly: it finds a place for a picture when asked and hands over the pixels when its patches
 * are taken. Only the screenshot and the spare page tests compare real pixels. The particle tests
 * move time by hand and count what is in the air.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "engine/assets/template.h"
#include "engine/base/random.h"
#include "engine/platform/graphics_device.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// 200 x 200 pixels, of which the camera makes 20 x 20 units.
class RenderTest : public EngineTest {
protected:
    // The camera below exists before this body runs. Its size is half the height of the view, so
    // one unit is 10 pixels and the world's origin lies at pixel (100, 100).
    RenderTest() {
        screen().setResolution(200, 200);
        camera->gameObject().setPosition(Vec3(0, 0, -10));
        camera->orthographicSize = 10;
        camera->backgroundColor = kBlack;
    }

    static Handle<SpriteRenderer> show(SpritePtr sprite, Vec2 position, Vec2 size) {
        const auto renderer = GameObject::create("Sprite")->add<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->setSize(size);
        renderer->gameObject().setPosition(position);
        return renderer;
    }

    // A square that can be told from the others by its amount of red.
    static Handle<MeshRenderer> mark(int number, Handle<GameObject> parent = nullptr) {
        const auto renderer = GameObject::create("Mark", parent)->add<MeshRenderer>();
        renderer->mesh.addQuad({0, 0, 1, 1}, {}, Color::fromRgb(number << 16));
        return renderer;
    }

    static std::vector<int> paintedMarks() {
        std::vector<int> numbers;
        for (const auto& vertex : stage().drawScreen().vertices()) numbers.push_back(vertex.color.r);
        // The corners of one square follow each other with the same colour and shrink to one
        // entry. A mark painted twice with another in between would still show up twice.
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        return numbers;
    }

    Handle<Camera> camera = GameObject::create("Camera")->add<Camera>();
};

MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << int(arg.r) << " " << int(arg.g) << " " << int(arg.b);
    // The differences of the three channels are added up, so the 6 is for the whole colour; alpha
    // is left out.
    return std::abs(arg.r - r) + std::abs(arg.g - g) + std::abs(arg.b - b) <= 6;
}

TEST_F(RenderTest, CamerasConvertBothWays) {
    camera->gameObject().setPosition(Vec3(1, 2, -10));
    // The point is 5 units right of the camera, thus 50 pixels right of the middle, and the third
    // value is its distance from the camera along the view.
    EXPECT_EQ(camera->worldToScreenPoint({6, 2, 0}), Vec3(150, 100, 10));
    EXPECT_EQ(camera->worldToViewportPoint({1, 12, 5}), Vec3(0.5f, 1, 15));

    camera->orthographic = false;
    camera->fieldOfView = 90;
    // At 90 degrees the view reaches as far up as it is deep. At a distance of 20 those 20 units
    // fill 100 pixels, so 5 units make 25.
    EXPECT_NEAR(camera->worldToScreenPoint({6, 2, 10}).x, 125, 1e-3f);

    // Turned about all three axes, so that a mixed-up axis or order of rotations can't cancel out
    // on the way back.
    camera->gameObject().setEulerAngles({20, 10, 30});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 world{3, -1, 2};
        const Vec3 point = camera->worldToScreenPoint(world);
        EXPECT_LT(glm::distance(camera->screenToWorldPoint(point), world), 1e-3f);
        // The ray need not start at the camera's place, so the distance is measured from its own
        // origin. At that distance it must pass through the point.
        const Ray ray = camera->screenPointToRay(Vec2(point));
        EXPECT_LT(glm::distance(ray.point(glm::distance(ray.origin, world)), world), 1e-3f);
    }
}

TEST_F(RenderTest, PaintsByLayerThenOrderThenDistanceThenAge) {
    mark(6)->setSortingLayer("Damage");
    mark(5)->sortingOrder = 1;
    const auto young = mark(4);
    mark(3);
    mark(2)->gameObject().setPosition(Vec3(0, 0, 1));
    const auto ground = mark(1);
    ground->setSortingLayer("Background");
    ground->sortingOrder = 99;
    // Ends switched on, since the last i is 19. Age counts from the last switching on, so 4 now
    // paints after 3 although it was made earlier.
    for (int i = 0; i < 20; ++i) young->gameObject().setActive(i % 2 == 1);
    EXPECT_THAT(paintedMarks(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT([&] { ground->setSortingLayer("Attic"); }, ThrowsMessage<Error>(HasSubstr("Attic")));
}

TEST_F(RenderTest, AGroupStaysTogetherAndEachCameraDrawsItsOwnLayers) {
    const auto group = GameObject::create("Group")->add<SortingGroup>();
    group->sortingOrder = 5;
    // Orders inside a group count only among its members. Outside, the whole group paints with its
    // own order of 5, between the marks at 0 and 6.
    mark(3, group->gameObject())->sortingOrder = 100;
    mark(2, group->gameObject())->sortingOrder = -100;
    mark(1);
    mark(4)->sortingOrder = 6;
    mark(5)->gameObject().setLayer(layerOf("UI"));
    camera->cullingMask = ~layerMask("UI");
    EXPECT_THAT(paintedMarks(), ElementsAre(1, 2, 3, 4));

    const auto above = GameObject::create("Above")->add<Camera>();
    above->depth = 1;
    above->cullingMask = layerMask("UI");
    // Only the grouping goes, the marks stay. Their own orders now count among all the others, so
    // 2 moves to the front with -100 and 3 behind 4 with 100. The second camera paints 5 last
    // because of its greater depth.
    group->destroyNow();
    EXPECT_THAT(paintedMarks(), ElementsAre(2, 1, 4, 3, 5));
}

// Hundreds of renderers, loose and in groups, with equal orders and distances and both zeros, paint in the order of
// layer, order, distance and age, each group as one at the age of its first member.
TEST_F(RenderTest, ACrowdPaintsByLayerOrderDistanceAndAgeWithItsGroupsWhole) {
    struct Painted {
        int layer = 0;
        int order = 0;
        float z = 0;
        std::vector<int> marks;
    };
    // The sort is stable and items are added in the order they are made, so equal ones stay sorted
    // by age without a field for it.
    const auto paintOrder = [](std::vector<Painted>& items) {
        // Nearer paints later; the two zeros are one distance.
        std::ranges::stable_sort(items, [](const Painted& a, const Painted& b) {
            return std::tuple(a.layer, a.order, -(a.z + 0.0f)) < std::tuple(b.layer, b.order, -(b.z + 0.0f));
        });
    };
    constexpr std::array kDistances{0.0f, -0.0f, 1.0f, -1.0f, 2.5f};
    constexpr int kGroups = 40;
    // A fixed seed gives the same crowd in each run, so a failure can be repeated.
    Random random(7);
    std::vector<Handle<SortingGroup>> groups;
    std::vector<std::vector<Painted>> members(kGroups);
    for (int i = 0; i < kGroups; ++i) {
        groups.push_back(GameObject::create("Group")->add<SortingGroup>());
        groups.back()->sortingOrder = random.range(0, 3);
        groups.back()->gameObject().setPosition(Vec3(0, 0, kDistances[random.range(0, 5)]));
    }
    std::vector<Painted> top;
    std::vector<int> topOfGroup(kGroups, -1);
    for (int number = 1; number <= 420; ++number) {
        // The upper bound is left out, so this gives -1 for a loose mark or one of the groups 0 to
        // 39.
        const int group = random.range(-1, kGroups);
        Painted item{random.range(0, 2), random.range(-1, 2), kDistances[random.range(0, 5)], {number}};
        const Handle<GameObject> parent = group < 0 ? nullptr : Handle<GameObject>(groups[group]->gameObject());
        const auto renderer = GameObject::create("Mark", parent)->add<MeshRenderer>();
        // Numbers run past 255 and so spread over two channels: 420 is 1 in red and 164 in green.
        renderer->mesh.addQuad({0, 0, 1, 1}, {}, Color::fromRgb(static_cast<std::uint32_t>(number) << 8));
        if (item.layer == 0) renderer->setSortingLayer("Background");
        renderer->sortingOrder = item.order;
        renderer->gameObject().setPosition(Vec3(0, 0, item.z));
        // Read back because the position went through the group's own, which may change it
        // slightly or turn the sign of a zero.
        item.z = renderer->gameObject().position().z;
        if (group < 0) {
            top.push_back(item);
            continue;
        }
        // A group takes its place in the list when its first member appears, since that sets its
        // age. It is entered as a negative number, -1 for group 0, which can't be taken for a mark
        // because marks start at 1.
        if (topOfGroup[group] < 0) {
            topOfGroup[group] = static_cast<int>(top.size());
            const Sorted& sorted = *groups[group];
            top.push_back({1, sorted.sortingOrder, sorted.gameObject().position().z, {-group - 1}});
        }
        members[group].push_back(item);
    }
    paintOrder(top);
    std::vector<int> expected;
    for (const Painted& item : top) {
        if (item.marks.front() > 0) {
            expected.push_back(item.marks.front());
            continue;
        }
        // Undoes the coding: group 3 was entered as -4, and 4 - 1 gives 3 again.
        std::vector<Painted>& inside = members[-item.marks.front() - 1];
        paintOrder(inside);
        for (const Painted& member : inside) expected.push_back(member.marks.front());
    }

    std::vector<int> painted;
    for (const auto& vertex : stage().drawScreen().vertices()) {
        const int number = static_cast<int>(std::lround(vertex.color.r) * 256 + std::lround(vertex.color.g));
        // Skips the other corners of the square just noted.
        if (painted.empty() || painted.back() != number) painted.push_back(number);
    }
    EXPECT_EQ(painted, expected);
}

// In a crowd, orders far apart and distances a step of the last bit apart still paint in order, the oldest first among
// equals.
TEST_F(RenderTest, ACrowdTellsOrdersFarApartAndDistancesAHairApart) {
    struct Painted {
        int order;
        float z;
        int number;
    };
    // The two ends of the int range would overflow in a comparison that subtracts one order from
    // the other.
    constexpr std::array kOrders{std::numeric_limits<int>::min(), -10, 0, 1, 30000, std::numeric_limits<int>::max()};
    Random random(11);
    std::vector<Painted> expected;
    for (int number = 1; number <= 300; ++number) {
        float z = 3;
        // Up to three steps of the float's last bit, each about 2.4e-7. Near 13, the distance from
        // this camera, floats are about 9.5e-7 apart, so neighbours would melt together if the
        // distance were worked out first.
        for (int steps = random.range(0, 4); steps > 0; --steps) z = std::nextafter(z, 4.0f);
        expected.push_back({kOrders[random.range(0, static_cast<int>(kOrders.size()))], z, number});
        const auto renderer = GameObject::create("Mark")->add<MeshRenderer>();
        renderer->mesh.addQuad({0, 0, 1, 1}, {}, Color::fromRgb(static_cast<std::uint32_t>(number) << 8));
        renderer->sortingOrder = expected.back().order;
        renderer->gameObject().setPosition(Vec3(0, 0, z));
    }
    // The list is in the order of making, and a stable sort leaves equals that way, the oldest
    // first.
    std::ranges::stable_sort(expected, [](const Painted& a, const Painted& b) {
        return std::tuple(a.order, -a.z) < std::tuple(b.order, -b.z);
    });

    std::vector<int> painted;
    for (const auto& vertex : stage().drawScreen().vertices()) {
        const int number = static_cast<int>(std::lround(vertex.color.r) * 256 + std::lround(vertex.color.g));
        if (painted.empty() || painted.back() != number) painted.push_back(number);
    }
    std::vector<int> numbers;
    for (const Painted& item : expected) numbers.push_back(item.number);
    EXPECT_EQ(painted, numbers);
}

TEST_F(RenderTest, ABadMeshIsReportedAndTheRestIsDrawn) {
    // A square has the vertices 0 to 3, so 4 is the first index out of range.
    mark(1)->mesh.indices.back() = 4;
    mark(2);
    EXPECT_THAT(paintedMarks(), ElementsAre(2));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no vertex 4")));
}

TEST_F(RenderTest, NestedClipsCutTurnedShapesWithoutBreakingTheBatch) {
    Atlas atlas;
    atlas.beginFrame(1);
    DrawList list;
    list.begin(atlas, {200, 200});
    list.pushClip({0, 0, 120, 120});
    list.pushClip({100, 90, 100, 100});
    // Turns the rectangle by 45 degrees about (100, 100) and makes it larger, so its slanted edges
    // run across the clips.
    list.setTransform({{1, 1, 0, 0}, {-1, 1, 0, 0}, {0, 0, 1, 0}, {100, 100, 0, 1}});
    list.fillRect({-50, -50, 100, 100}, {});
    ASSERT_FALSE(list.vertices().empty());
    // The clips share x from 100 to 120 and y from 90 to 120. Vertices count y from the opposite
    // edge, which makes it 80 to 110, hence 110 and 95 as middles.
    for (const auto& corner : list.vertices()) {
        EXPECT_NEAR(corner.x, 110, 10.01f);
        EXPECT_NEAR(corner.y, 95, 15.01f);
    }
    list.popClip();
    list.popClip();
    list.fillRect({0, 0, 5, 5}, {});
    // Clips cut the shapes themselves and are no state of the device, so shapes with different
    // clips can go out in one batch.
    EXPECT_EQ(list.batches().size(), 1u);
}

// Whole, cut by the clip or in any order, a mesh keeps its triangles; and every batch's vertices run from its first
// index to its last, as graphics devices take them.
TEST_F(RenderTest, MeshesKeepTheirTrianglesAndTheirBatchesTheirRun) {
    Atlas atlas;
    atlas.beginFrame(1);
    DrawList list;
    list.begin(atlas, {200, 200});
    // Follows the indices and not the vertices, so it sees the triangles as drawn, however the
    // list shares or orders its vertices.
    const auto corners = [&](std::size_t fromIndex) {
        std::vector<std::array<float, 3>> seen;
        for (std::size_t i = fromIndex; i < list.indices().size(); ++i) {
            const auto& corner = list.vertices()[list.indices()[i]];
            seen.push_back({corner.x, corner.y, static_cast<float>(corner.color.r)});
        }
        return seen;
    };
    const auto drawn = [&](const Mesh& mesh) {
        std::vector<std::array<float, 3>> wanted;
        for (const int index : mesh.indices) {
            const Vec2 point = list.project(mesh.vertices[index].position);
            // Vertices keep colours as whole steps up to 255, so the wanted value is rounded the
            // same way: 0.5 becomes 128.
            wanted.push_back({point.x, point.y, std::round(mesh.vertices[index].color.r * 255)});
        }
        return wanted;
    };

    Mesh inside;
    inside.addQuad({10, 10, 20, 20}, {0, 0, 1, 1}, Color{1, 0, 0, 1});
    inside.addQuad({50, 10, 20, 20}, {0, 0, 1, 1}, Color{0.5f, 0, 0, 1});
    list.drawTriangles(nullptr, inside.vertices, inside.indices);
    EXPECT_EQ(corners(0), drawn(inside));

    Mesh turned = inside;
    // Starts at 1, ends below its highest index and leaves the vertices 3 and 7 unused, which a
    // mere copy with an offset would pass on to the batch.
    turned.indices = {1, 2, 0, 4, 6, 5};
    std::size_t from = list.indices().size();
    list.drawTriangles(nullptr, turned.vertices, turned.indices);
    EXPECT_EQ(corners(from), drawn(turned));

    Mesh across;
    // Reaches from x = 190 to 210 and so has to be cut at the right edge of the 200 wide list.
    across.addQuad({190, 10, 20, 20}, {0, 0, 1, 1}, kWhite);
    from = list.indices().size();
    list.drawTriangles(nullptr, across.vertices, across.indices);
    ASSERT_GT(list.indices().size(), from);
    for (const auto& [x, y, red] : corners(from)) EXPECT_LE(x, 200);

    ASSERT_EQ(list.batches().size(), 1u);
    // A device may be told the range of vertices from the first and last index alone, so these two
    // must be the lowest and the highest of the batch.
    for (const DrawList::Batch& batch : list.batches()) {
        const auto run = std::span(list.indices()).subspan(batch.firstIndex, batch.indexCount);
        EXPECT_EQ(std::ranges::min(run), run.front());
        EXPECT_EQ(std::ranges::max(run), run.back());
    }
}

TEST_F(RenderTest, APictureIsDrawnAgainOnlyForASizeItLacks) {
    const auto sprite = Sprite::fromSvg("dot", R"(<svg viewBox="0 0 100 50" data-border="1 2 3 4" data-ppu="50"/>)");
    // 100 by 50 picture units at 50 to the unit of the world.
    EXPECT_EQ(sprite->worldSize(), Vec2(2, 1));
    EXPECT_EQ(sprite->border().bottom, 4);

    Atlas atlas;
    // A region is given in fractions of the page, so multiplying by the page size brings back
    // pixels.
    const auto widthAt = [&](float scale) {
        const AtlasRegion region = sprite->region(atlas, scale, 0);
        return (region.right - region.left) * Atlas::kPageSize;
    };
    atlas.beginFrame(0.6f);
    EXPECT_EQ(widthAt(0.6f), 60);
    EXPECT_EQ(widthAt(1.2f), 120);
    atlas.takePatches();
    // At this scale the picture would be 64 wide. The one of 60 is near enough, so it is used
    // again and no new patch appears.
    EXPECT_EQ(widthAt(0.64f), 60);
    EXPECT_TRUE(atlas.takePatches().empty());
    atlas.beginFrame(0.8f);
    // Neither 60 nor 120 will do for 80, so the picture is drawn a third time.
    EXPECT_EQ(widthAt(0.8f), 80);

    // In turn a tag left open, a picture without a size, a wrong root and a pivot that is no
    // number. Each message must name the picture, since that is how its source is found.
    for (const char* bad : {"<svg width='4'", "<svg/>", "<html/>", "<svg width='4' height='4' data-pivot='up'/>"}) {
        EXPECT_THAT([&] { Sprite::fromSvg("bad.svg", bad); }, ThrowsMessage<Error>(HasSubstr("bad.svg"))) << bad;
    }
}

// A picture read again, as after its asset was let go, finds the pixels it had drawn; one whose content changed under
// the same address, as after an update, is drawn anew; and what a frame asked for is made when its patches are taken.
TEST_F(RenderTest, APictureReadAgainFindsItsPixelsButNewContentIsDrawnAnew) {
    const std::string red = R"(<svg width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)";
    const std::string blue = R"(<svg width="10" height="10"><rect width="10" height="10" fill="#00f"/></svg>)";
    Atlas atlas;
    atlas.beginFrame(1);
    const AtlasRegion first = Sprite::fromSvg("a.svg", red)->region(atlas, 1, 0);
    const std::vector<Atlas::Patch> patches = atlas.takePatches();
    ASSERT_EQ(patches.size(), 2u);  // the page's white patch, and the picture
    const Bitmap& made = patches[1].bitmap;
    // The picture's 10 pixels and a rim of one on each side.
    ASSERT_EQ(made.width, 12);
    EXPECT_EQ(made.at(0, 0), (Pixel{255, 0, 0, 255}));  // the rim repeats the edge
    EXPECT_EQ(made.at(6, 6), (Pixel{255, 0, 0, 255}));

    // A new sprite object with the same name and content must come to the same place, so the atlas
    // may not go by the object.
    const AtlasRegion again = Sprite::fromSvg("a.svg", red)->region(atlas, 1, 0);
    EXPECT_EQ(again.left, first.left);
    EXPECT_EQ(again.top, first.top);
    EXPECT_TRUE(atlas.takePatches().empty());

    const AtlasRegion changed = Sprite::fromSvg("a.svg", blue)->region(atlas, 1, 0);
    EXPECT_NE(changed.left, first.left);
    const std::vector<Atlas::Patch> redrawn = atlas.takePatches();
    ASSERT_EQ(redrawn.size(), 1u);
    EXPECT_EQ(redrawn[0].bitmap.at(6, 6), (Pixel{0, 0, 255, 255}));

    // Starting afresh forgets what was drawn.
    atlas.clear();
    // The page's white patch has to be made again too, hence two patches.
    Sprite::fromSvg("a.svg", red)->region(atlas, 1, 0);
    EXPECT_EQ(atlas.takePatches().size(), 2u);
}

// Many pictures asked for in one frame are made side by side; one that fails leaves its place clear, the rest are
// made, and its error comes out.
TEST_F(RenderTest, PicturesMadeLaterAreAllMadeAndAFailureIsReported) {
    Atlas atlas;
    atlas.beginFrame(1);
    // Takes the page's own white patch out of the way, so that only the pictures are counted
    // below.
    atlas.takePatches();
    for (int i = 0; i < 16; ++i) {
        // The size is promised now and the maker runs only when patches are taken. It therefore
        // holds its own copy of i, as the loop is over by then.
        atlas.addLater(3, 2, {.content = static_cast<std::uint64_t>(i)}, [i] {
            if (i == 5) fail("picture five can't be drawn");
            Bitmap bitmap(3, 2);
            std::ranges::fill(bitmap.pixels, Pixel{static_cast<std::uint8_t>(i), 0, 0, 255});
            return bitmap;
        });
    }
    // The place can be found before there are any pixels for it.
    EXPECT_NE(atlas.find({.content = 7}), nullptr);
    EXPECT_THAT([&] { atlas.takePatches(); }, ThrowsMessage<Error>(HasSubstr("picture five")));
    // The failure came out once, in the call before. This one hands over all sixteen patches, the
    // failed one as clear pixels of the right size.
    const std::vector<Atlas::Patch> patches = atlas.takePatches();
    ASSERT_EQ(patches.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const Bitmap& made = patches[static_cast<std::size_t>(i)].bitmap;
        ASSERT_EQ(made.width, 5);
        const Pixel expected = i == 5 ? Pixel{} : Pixel{static_cast<std::uint8_t>(i), 0, 0, 255};
        EXPECT_EQ(made.at(2, 1), expected) << i;
    }
    // The place was reserved for 3 x 2, so a larger bitmap would run into its neighbours and is
    // refused.
    atlas.addLater(3, 2, {.content = 102}, [] { return Bitmap(4, 2); });
    EXPECT_THAT([&] { atlas.takePatches(); }, ThrowsMessage<Error>(HasSubstr("4 x 2")));
}

TEST_F(RenderTest, AScreenshotShowsSlicesTintsGreyAndLight) {
    // Red above blue, with a green bar down the left border.
    const auto flag = Sprite::fromSvg("flag", R"(<svg width="40" height="40" data-border="10" data-ppu="10">
        <rect width="40" height="20" fill="#f00"/><rect y="20" width="40" height="20" fill="#00f"/>
        <rect width="8" height="40" fill="#0f0"/></svg>)");
    // Each strip is 200 x 40 pixels and they lie one below the other. The border stays 10 pixels
    // wide while the middle stretches, so the green bar keeps its 8 pixels. Without slices it
    // would grow to 40 and cover pixel 16.
    show(flag, {0, 8}, {20, 4});
    show(flag, {0, 4}, {20, 4})->grey = 1;
    show(flag, {0, 0}, {20, 4})->color = {1, 1, 1, 0.5f};
    show(flag, {0, -4}, {20, 4});
    // Lies exactly on the strip before it. Flipped, it adds blue where that one is red, which
    // gives 255, 0, 255.
    const auto light = show(flag, {0, -4}, {20, 4});
    light->additive = light->flipY = true;
    show(flag, {0, -8}, {20, 4})->progress = 0.5f;

    const Bitmap shot = captureScreen();
    EXPECT_THAT(shot.at(3, 10), IsAbout(0, 255, 0));
    EXPECT_THAT(shot.at(16, 10), IsAbout(255, 0, 0));
    EXPECT_THAT(shot.at(100, 30), IsAbout(0, 0, 255));
    // Red counts for about 0.3 of the brightness, and 0.3 of 255 is 76.
    EXPECT_THAT(shot.at(100, 50), IsAbout(76, 76, 76));
    EXPECT_THAT(shot.at(100, 90), IsAbout(128, 0, 0));
    EXPECT_THAT(shot.at(100, 130), IsAbout(255, 0, 255));
    // Half the progress ends the strip at x = 100, so the pixel at 95 is painted and the one at
    // 105 is still background.
    EXPECT_THAT(shot.at(95, 170), IsAbout(255, 0, 0));
    EXPECT_THAT(shot.at(105, 170), IsAbout(0, 0, 0));

    // A camera's texture, shown upside down over everything.
    show(camera->renderToTexture(), {0, 0}, {20, 20})->flipY = true;
    // Upside down, row 169 shows what row 30 showed before, which is the blue half of the first
    // strip.
    EXPECT_THAT(captureScreen().at(100, 169), IsAbout(0, 0, 255));
}

TEST_F(RenderTest, TheSparePageIsMadeInAQuietFrameUsedByTheNextPageAndKeptOnce) {
    GraphicsDevice device;
    Atlas atlas;
    DrawList list;
    // A large picture goes on a page of its own, after the first.
    Bitmap red(500, 500);
    std::ranges::fill(red.pixels, Pixel{255, 0, 0, 255});
    // Fills the view with blue and puts the red picture, if wanted, in the middle. Both come from
    // different pages, so a mix-up of pages would show in the colours.
    const auto frame = [&](bool withPicture) {
        atlas.beginFrame(1);
        list.begin(atlas, {40, 40});
        list.fillRect({0, 0, 40, 40}, {{0, 0, 1, 1}});
        if (withPicture) list.drawRegion(atlas.add(red), {10, 10, 20, 20}, {255, 255, 255, 255});
        return device.capture(list);
    };

    frame(false);
    EXPECT_EQ(device.textureCount(), 1);
    // Nothing new was needed in this frame, which leaves room to make the spare page ahead of
    // time.
    frame(false);
    EXPECT_EQ(device.textureCount(), 2);
    const Bitmap shot = frame(true);
    EXPECT_EQ(atlas.pageCount(), 2);
    // The atlas has grown to two pages but the count of textures stands still, so the picture
    // landed on the spare.
    EXPECT_EQ(device.textureCount(), 2);
    EXPECT_THAT(shot.at(5, 5), IsAbout(0, 0, 255));
    EXPECT_THAT(shot.at(20, 20), IsAbout(255, 0, 0));
    // Only once: the next page after it is made when it is needed.
    frame(false);
    EXPECT_EQ(device.textureCount(), 2);

    // Starting afresh keeps one page beyond the first as the spare, and the picture lands on it whole.
    atlas.clear();
    frame(false);
    EXPECT_EQ(device.textureCount(), 2);
    // The page still held old pixels when it became the spare, so the picture has to be put onto
    // it again in full.
    EXPECT_THAT(frame(true).at(20, 20), IsAbout(255, 0, 0));
    EXPECT_EQ(device.textureCount(), 2);
    device.detach();
    EXPECT_EQ(device.textureCount(), 0);
}

TEST_F(RenderTest, ParticlesPlayPauseAndLiveOutTheirTime) {
    const auto effect = Template::parse(R"(
        <object name="Effect"><ParticleSystem burst="5" rate="10" duration="1" lifetime="2" delay="0.5"/>
          <object name="Smoke"><ParticleSystem rate="1000" loop="true" maxParticles="30"/></object>
        </object>)")
                            ->instantiate();
    const auto sparks = effect->get<ParticleSystem>();
    const auto smoke = effect->find<ParticleSystem>("Smoke");
    // The sparks are still within their delay of 0.5, while the smoke has no delay and already
    // stands at its limit of 30.
    seconds(0.4);
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_EQ(smoke->particleCount(), 30);
    // Makes 1.05 seconds in all, 0.55 of them after the delay: 5 from the burst and 5 at ten a
    // second.
    seconds(0.65);
    EXPECT_EQ(sparks->particleCount(), 10);

    sparks->pause();
    // Longer than a particle lives, so any ageing during the pause would show.
    seconds(5);
    sparks->play();
    EXPECT_EQ(sparks->particleCount(), 10);
    sparks->stop();
    // Stopping ends the making of particles, not their lives: the oldest are about 1.55 seconds
    // old and have 2. The smoke below it stops along with it.
    seconds(1);
    EXPECT_EQ(sparks->particleCount(), 10);
    EXPECT_FALSE(smoke->isPlaying());

    // Starts over and jumps to 0.75 seconds, a quarter of a second after the delay: 5 from the
    // burst and 2 at ten a second. It then stays paused there.
    sparks->simulate(0.75f);
    EXPECT_TRUE(sparks->isPaused());
    EXPECT_EQ(sparks->particleCount(), 7);

    // Out of a pool, an effect starts afresh.
    effect->setActive(false);
    effect->setActive(true);
    EXPECT_EQ(sparks->particleCount(), 0);
    // Delay, duration and lifetime add up to 3.5 seconds, after which the sparks are finished,
    // while the smoke loops on.
    seconds(3.6);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
}

// A system with nothing in the air is left out of the painting, and paints in its own place again when it emits.
TEST_F(RenderTest, AnIdleParticleSystemComesBackInItsPlace) {
    mark(1);
    const auto effect = Template::parse(R"(
        <object name="Effect"><ParticleSystem burst="1" duration="1" lifetime="1" delay="1" fadeOut="0"/></object>)")
                            ->instantiate();
    const auto sparks = effect->get<ParticleSystem>();
    // Colours the particle like a mark with the number 2, so the helper for marks can read its
    // place between 1 and 3.
    sparks->startColor = Color::fromRgb(2 << 16);
    mark(3);
    seconds(0.5);
    EXPECT_THAT(paintedMarks(), ElementsAre(1, 3));
    // The particle appears after the delay of 1 second and lives for 1, so it is there at 1.5
    // seconds and gone at 2.5.
    seconds(1);
    EXPECT_EQ(sparks->particleCount(), 1);
    EXPECT_THAT(paintedMarks(), ElementsAre(1, 2, 3));
    seconds(1);
    EXPECT_THAT(paintedMarks(), ElementsAre(1, 3));
    sparks->simulate(1.5f);
    EXPECT_THAT(paintedMarks(), ElementsAre(1, 2, 3));
    sparks->clear();
    EXPECT_THAT(paintedMarks(), ElementsAre(1, 3));

    // Gone quiet, it plays again; paused, its particles stand still.
    sparks->stop();
    seconds(1);
    sparks->play();
    // Playing after a stop begins with the delay again, so the particle is half a second old here.
    seconds(1.5);
    EXPECT_THAT(paintedMarks(), ElementsAre(1, 2, 3));
    sparks->pause();
    seconds(2);
    EXPECT_EQ(sparks->particleCount(), 1);
    sparks->play();
    // The pause of 2 seconds did not count. Half a second before it and one after are more than
    // the lifetime of 1.
    seconds(1);
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST(Letterbox, BarsAppearOnlyBeyondThePhoneShapes) {
    EXPECT_EQ(letterbox({540, 960}), (Rect{0, 0, 540, 960}));
    // The widest view is 3:4, so a height of 1080 allows 810, and the 1110 left over are split
    // into two bars of 555.
    EXPECT_EQ(letterbox({1920, 1080}), (Rect{555, 0, 810, 1080}));
    // The tallest view is 3:7, so a width of 360 allows 840, which leaves 80 above and below.
    EXPECT_EQ(letterbox({360, 1000}), (Rect{0, 80, 360, 840}));
}

}  // namespace
}  // namespace engine
