#include "tools/seasonal_wishes/Entrances.h"
#include "tools/seasonal_wishes/Inches.h"
#include "tools/seasonal_wishes/PictureStore.h"
#include "tools/seasonal_wishes/Pieces.h"
#include "tools/seasonal_wishes/Sections.h"

#include <array>
#include <optional>

namespace fg::tools::seasonal_wishes {

namespace {

// The decorations' sizes in pixels, by `Decoration`; on the slides they
// stand at 72 pixels to the inch, times their scale.
constexpr std::array<std::array<int, 2>, kDecorationCount> kDecorationPixels{{
    {204, 69}, {69, 204}, {32, 32}, {30, 28}, {58, 68}, {150, 113}, {100, 127},
    {551, 46}, {36, 30}, {133, 142}, {350, 43}, {112, 170}, {532, 65}, {91, 102},
}};
constexpr double kPixelsPerInch = 72.0;

// A line of copies of one decoration: the first at `left`, `top`, each
// next one a step on; with a tilt, turned that many degrees alternately
// one way and the other. An entrance is given to a single copy.
struct Scatter {
    Decoration what;
    int count;
    double left, top;
    double stepX = 0, stepY = 0;
    double scale = 1;
    double tilt = 0;
    std::optional<model::Entrance> entrance = std::nullopt;
};

// How the wish stands in its two shapes: mostly white, the condition
// mostly italic, at 28 pt.
struct WishLook {
    model::Rgb condition = colour::kWhite;
    bool italicCondition = true;
    model::Rgb conclusion = colour::kWhite;
    std::uint16_t conclusionSize = 28;
    bool boldConclusion = false;
};

// Each button 1.42 x 1.17 in: left and top of the home button, then of the
// translation button.
struct ButtonPlaces {
    double homeLeft, homeTop, translationLeft, translationTop;
};
constexpr double kRight = 8.58, kBottom = 6.33;
constexpr ButtonPlaces kTopCorners{kRight, 0, 0, 0};
constexpr ButtonPlaces kBottomCorners{kRight, kBottom, 0, kBottom};

struct PhotoPage {
    ButtonPlaces buttons;
    // Slides 17 to 26: the conclusion enters this long after the condition.
    unsigned conclusionAfter;
    WishLook look;
    std::vector<Scatter> decorations;
    bool productStrip = false;
};

using D = Decoration;

// Slides 16 to 27 in order; slide 28 repeats slide 27.
std::vector<PhotoPage> photoPages() {
    return {
        // 16: the stream under ice-covered trees.
        {kTopCorners, 0, {},
         {{D::LightsString, 5, 1.55, 0.1, 1.4, 0, 0.55, 5},
          {D::LightsString, 5, 1.55, 1.35, 1.4, 0, 0.55, 5},
          {D::LightsString, 5, 1.55, 2.6, 1.4, 0, 0.55, 5},
          {D::LightsString, 5, 1.55, 3.85, 1.4, 0, 0.55, 5},
          {D::LightsString, 5, 1.55, 5.1, 1.4, 0, 0.55, 5},
          {D::VerticalLightsString, 5, 0.05, 1.2, 0, 1.05, 0.55},
          {D::VerticalLightsString, 5, 4.73, 1.2, 0, 1.05, 0.55},
          {D::VerticalLightsString, 5, 9.41, 1.2, 0, 1.05, 0.55},
          {D::Bauble, 8, 1.55, 0.75, 0.95, 0},
          {D::Bauble, 8, 1.55, 5.9, 0.95, 0},
          {D::Sparkle, 1, 4.8, 3.0},
          {D::Deer, 1, 7.2, 5.5}}},
        // 17: the farm wagon before the log cabin.
        {{kRight, kBottom, kRight, 5.16}, 4, {},
         {{D::LightsString, 4, 0.05, 0.05, 2.45, 0, 0.85, 3},
          {D::LightsString, 4, 0.05, 6.6, 2.1, 0, 0.85, 3},
          {D::Sparkle, 2, 1.0, 1.2, 7.4, 0.1},
          {D::FirTree, 1, 0.1, 4.6},
          {D::LongLightsString, 1, 1.2, 3.55}}},
        // 18: the lit fir tree before the white chapel.
        {kTopCorners, 4, {},
         {{D::LightsString, 3, 1.5, 0.1, 2.35, 0, 0.8, 4},
          {D::LightsString, 3, 0.3, 6.6, 3.2, 0, 0.9, 4},
          {D::Sparkle, 3, 1.7, 0.85, 3.0, 0},
          {D::Sparkle, 3, 1.7, 3.75, 3.0, 0},
          {D::VerticalLightsString, 2, 0.15, 1.35, 9.2, 0, 0.8},
          {D::VerticalLightsString, 1, 0.15, 3.9, 0, 0, 0.8}}},
        // 19: the fireplace.
        {kBottomCorners, 3, {},
         {{D::Garland, 1, 1.3, 0.05}, {D::Wreath, 2, 0.1, 0.05, 8.54, 0}, {D::Sparkle, 1, 4.8, 3.6}}},
        // 20: the row of trees under the crescent moon; the condition yellow.
        {{0, 0, 1.42, 0}, 5, {.condition = colour::kYellow},
         {{D::Sparkle, 1, 8.9, 0.6},
          {D::Sparkle, 1, 5.5, 3.7, 0, 0, 1, 0, fliesFromTopLeft(3, 0)}},
         true},
        // 21: the poinsettias, the open book and the candle.
        {{kRight, 0, kRight, 1.17}, 4, {},
         {{D::LightsString, 1, 0.2, 6.5}, {D::Wreath, 1, 0.1, 0.1}}},
        // 22: the snow-covered cottage at night.
        {{kRight, 0, kRight, 4.5}, 3, {},
         {{D::LongLightsString, 2, 0.3, 0.1, 0, 6.35},
          {D::Sparkle, 2, 0.6, 1.0, 7.2, 0},
          {D::Angel, 1, 0.1, 3.3, 0, 0, 0.8},
          {D::VerticalLightsString, 7, 1.5, 0.8, 1.0, 0, 0.45, 6},
          {D::LightsString, 2, 0.2, 5.6, 6.1, 0, 0.7, 4}},
         true},
        // 23: the snowy slope under a blue sky; the conclusion yellow.
        {kBottomCorners, 4, {.conclusion = colour::kYellow},
         {{D::Unicorn, 1, 7.9, 0.2, 0, 0, 1, 0, showsAtOnce(3, 2000)}, {D::Sparkle, 1, 0.5, 0.5}}},
        // 24: the pink sky, the full moon and the snowy forest.
        {{kRight, 0, 0, kBottom}, 4, {},
         {{D::Sparkle, 2, 2.0, 0.9, 5.0, 0.1}, {D::LightsString, 5, 0.05, 0.05, 1.7, 0, 0.6, 5}},
         true},
        // 25: the firs under the deep blue sky; both parts green.
        {kBottomCorners, 5, {.condition = colour::kGreen, .italicCondition = false, .conclusion = colour::kGreen},
         {{D::Fairy, 1, 7.6, 0.3, 0, 0, 1, 0, showsAtOnce(3, 0)}, {D::Sparkle, 1, 0.6, 0.6}}},
        // 26: the lit fir tree at dusk; the conclusion red, larger and bold.
        {{kRight, 2.58, kRight, 3.75}, 6, {.conclusion = colour::kRed, .conclusionSize = 32, .boldConclusion = true},
         {{D::Fairy, 1, 0.2, 0.2, 0, 0, 1, 0, showsAtOnce(3, 0)},
          {D::Bauble, 9, 0.5, 6.95, 0.95, 0},
          {D::VerticalLightsString, 6, 2.6, 0.05, 1.0, 0, 0.45, 5},
          {D::Star, 1, 9.1, 0.3, 0, 0, 1.5},
          {D::LightsString, 7, 0.1, 6.35, 1.2, 0, 0.5, 6}}},
        // 27: the foggy ice-covered valley.
        {kBottomCorners, 0, {},
         {{D::LightsString, 7, 0, 1.0, 1.43, 0, 0.5, 5},
          {D::VerticalLightsString, 9, 1.0, 1.55, 0.95, 0, 0.45},
          {D::Bird, 1, 2.6, 4.75},
          {D::VerticalLightsString, 10, 0.3, 5.4, 0.98, 0, 0.45, 4},
          {D::LightsString, 7, 1.45, 6.2, 1.0, 0, 0.5, 5},
          {D::Bauble, 14, 1.6, 6.98, 0.5, 0},
          {D::Deer, 1, 0.35, 4.4},
          {D::Sparkle, 1, 4.8, 5.0, 0, 0, 1, 0, fliesFromTopLeft(1, 2000)}}},
    };
}

model::Rect decorationPlace(const Scatter& scatter, int copy) {
    const auto& pixels = kDecorationPixels[static_cast<std::size_t>(scatter.what)];
    return place(scatter.left + copy * scatter.stepX, scatter.top + copy * scatter.stepY,
                 pixels[0] / kPixelsPerInch * scatter.scale, pixels[1] / kPixelsPerInch * scatter.scale);
}

void addDecorations(model::Slide& slide, const std::vector<Scatter>& decorations) {
    for (const Scatter& scatter : decorations)
        for (int copy = 0; copy < scatter.count; ++copy) {
            model::Shape shape = picture(decorationSlot(scatter.what), decorationPlace(scatter, copy));
            shape.rotation = copy % 2 == 0 ? scatter.tilt : -scatter.tilt;
            shape.entrance = scatter.entrance;
            slide.shapes.push_back(std::move(shape));
        }
}

model::CharacterStyle overPhoto(std::uint16_t size, Look look, model::Rgb colour) {
    return style(kComicSans, size, look, colour);
}

// The condition, then the conclusion, entering one after the other.
void addTwoPartWish(model::Slide& slide, const Wish& wish, const PhotoPage& page) {
    const WishLook& look = page.look;
    model::Shape condition = textBox(
        place(1.5, 1.0, 7.0, 2.5),
        {{line(wish.english[0], overPhoto(28, {.italic = look.italicCondition, .shadow = true}, look.condition))}});
    condition.entrance = entersRandomly(1, 1000);
    model::Shape conclusion = textBox(
        place(1.5, 4.2, 7.0, 2.1),
        {{line(wish.english[1],
               overPhoto(look.conclusionSize, {.bold = look.boldConclusion, .shadow = true}, look.conclusion))}});
    conclusion.entrance = entersRandomly(2, page.conclusionAfter * 1000);
    slide.shapes.push_back(std::move(condition));
    slide.shapes.push_back(std::move(conclusion));
}

// Slide 16: the first wish on a light-blue band, barely tinted, at the
// bottom; it shows half a second after the transition.
void addBandWish(model::Slide& slide, const Wish& wish) {
    model::Shape band = filledBox(place(0, 6.6, 9.83, 0.9), colour::kLightBlue, std::nullopt,
                                  {{line(wish.english[0], overPhoto(24, kBoldShadowed, colour::kYellow))}});
    band.fill.opacity = 0x1999;  // 10 %
    band.entrance = showsAtOnce(1, 500);
    slide.shapes.push_back(std::move(band));
}

// Slides 27 and 28: the last wish in one line across the top, half a second
// after the sparkle.
void addTopWish(model::Slide& slide, const Wish& wish) {
    model::Shape top =
        textBox(place(0, 0.15, 10, 0.8), {{line(wish.english[0], overPhoto(24, kBoldShadowed, colour::kBlue))}});
    top.entrance = showsAtOnce(2, 500);
    slide.shapes.push_back(std::move(top));
}

model::Shape courseAdvert(const WishBook& book) {
    const model::CharacterStyle text = style(kTahoma, 34, kBoldShadowed, colour::kAccentGrey);
    return filledBox(place(0, 0, 10, 4.69), colour::kYellow, colour::kYellow,
                     {{line(book.advertRecommendation, text), line(book.advertByline, text)}});
}

void addButtons(model::Slide& slide, const WishBook& book, const ButtonPlaces& places) {
    slide.shapes.push_back(shadedButton(model::ActionButton::Home, place(places.homeLeft, places.homeTop, 1.42, 1.17),
                                        colour::kRed, {}, model::ClickAction::first()));
    model::Text translation{{line(book.photoTranslation[0], style(kTahoma, 18, kBoldShadowed, colour::kRed)),
                             line(book.photoTranslation[1], style(kTahoma, 14, kBoldShadowed, colour::kRed))}};
    slide.shapes.push_back(shadedButton(model::ActionButton::Blank,
                                        place(places.translationLeft, places.translationTop, 1.42, 1.17),
                                        colour::kBlue, std::move(translation), buttonToSlide(slides::kFirstWish)));
}

enum class Advert { None, Enters, FromTheStart };

model::Slide photoSlide(const WishBook& book, std::size_t index, const PhotoPage& page, Advert advert, Clips& clips) {
    const Wish& wish = book.wishes[std::min(index, book.wishes.size() - 1)];
    const bool first = index == 0;
    const model::Transition::Speed speed = first ? model::Transition::Speed::Medium : model::Transition::Speed::Slow;
    model::Slide result =
        slide(Shown::Hidden, random(speed), advert == Advert::FromTheStart ? onClickOnly() : after(wish.photoSeconds));
    result.notesPage = true;
    if (first) result.transition.sound = kSongSound;
    if (advert == Advert::FromTheStart) {
        // The advert narration's icon lies under the photo, where it is
        // not seen; its clip starts after the sparkle and the wish.
        clips.push_back({book.advertNarrationPath(), false});
        result.shapes.push_back(clipIcon(clips.size() - 1, place(4.83, 3.58, 0.33, 0.33), 3));
    }
    result.shapes.push_back(picture(photoSlot(std::min(index, book.wishes.size() - 1)), model::kFullSlide));
    addDecorations(result, page.decorations);
    if (first) addBandWish(result, wish);
    else if (wish.twoParts()) addTwoPartWish(result, wish, page);
    else addTopWish(result, wish);
    if (advert != Advert::None) {
        model::Shape shape = courseAdvert(book);
        shape.entrance = advert == Advert::Enters ? stretchesAcross(3, 10000, kApplauseSound)
                                                  : playsSound(4, 10000, kApplauseSound);
        result.shapes.push_back(std::move(shape));
    }
    if (page.productStrip) result.shapes.push_back(productStrip(book, place(7.58, 7.2, 2.42, 0.3), 12));
    addButtons(result, book, page.buttons);
    return result;
}

}  // namespace

std::vector<model::Slide> photoSlides(const WishBook& book, Clips& clips) {
    const std::vector<PhotoPage> pages = photoPages();
    std::vector<model::Slide> show;
    for (std::size_t i = 0; i < pages.size(); ++i)
        show.push_back(photoSlide(book, i, pages[i], i + 1 == pages.size() ? Advert::Enters : Advert::None, clips));
    show.push_back(photoSlide(book, pages.size(), pages.back(), Advert::FromTheStart, clips));
    return show;
}

}  // namespace fg::tools::seasonal_wishes
