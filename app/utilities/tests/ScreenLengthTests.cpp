/*
 * Checks how a share of the screen's height or width becomes a whole length, and which screen size
 * is used when no source is installed. The source is static state, so the fixture clears it after
 * each test.
 */
#include <utilities/ScreenLength.h>

#include <gtest/gtest.h>

using vesperholm::ScreenAspect;
using Side = ScreenAspect::HeightOrWidth;

namespace {

class ScreenAspectTest : public ::testing::Test {
protected:
    void TearDown() override { ScreenAspect::setScreenSizeSource({}); }
};

// The product is rounded up, never to the nearest: 667 * 0.3 = 200.1 gives 201, and 414 * 0.1 =
// 41.4 gives 42. Rounding up in double precision would turn 100 * 0.07 into 8, hence the narrowing
// first.
TEST_F(ScreenAspectTest, LengthsAreRoundedUpAfterSinglePrecision) {
    struct Case {
        QSizeF screen;
        Side side;
        qreal multiplier;
        qreal expected;
    };
    const std::vector<Case> cases = {
        {ScreenAspect::defaultScreenSize, Side::height, 0.3, 201},
        {ScreenAspect::defaultScreenSize, Side::width, 0.5, 188},
        {ScreenAspect::defaultScreenSize, Side::width, 1, 375},
        {ScreenAspect::defaultScreenSize, Side::height, 1, 667},
        {ScreenAspect::defaultScreenSize, Side::height, 0, 0},
        {{100, 100}, Side::width, 0.07, 7}, // 7.000000000000001 in double precision
        {{414, 896}, Side::height, 0.25, 224},
        {{414, 896}, Side::width, 0.1, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.width() << "x" << c.screen.height() << " * " << c.multiplier);
        ScreenAspect::setScreenSizeSource([&] { return c.screen; });
        EXPECT_EQ(ScreenAspect::length(c.side, c.multiplier), c.expected);
    }
}

TEST_F(ScreenAspectTest, WithoutASourceTheScreenIsAPhones) {
    EXPECT_EQ(ScreenAspect::screenSize(), QSizeF(375, 667));
    ScreenAspect::setScreenSizeSource([] { return QSizeF(800, 600); });
    EXPECT_EQ(ScreenAspect::screenSize(), QSizeF(800, 600));
    // An empty source brings the default size back; the 800x600 answer is not remembered.
    ScreenAspect::setScreenSizeSource({});
    EXPECT_EQ(ScreenAspect::screenSize(), QSizeF(375, 667));
}

} // namespace
