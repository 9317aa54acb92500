#pragma once
// The fields of an item's record whose meaning depends on the kind (or on
// how the item was built). The storage is named after its byte offset in the
// stored record and belongs to the record's packer and unpacker; all other
// code reads and writes it through the accessors, one per meaning, so a
// field shared by two kinds has two names. Accessors return references:
// `item.PeriodicExplicit() = 1` sets the flag.
#include <array>
#include <cstdint>

#include "base/Real.h"

namespace zv {

// Packer only: the raw kind-dependent fields, by byte offset.
struct ItemRawFields {
    int16_t at6 = -1;
    int16_t at10 = 0;  // reserved
    int16_t at14 = 20;
    int16_t at16 = 1;
    int16_t at24 = 0;
    int16_t at32 = 0;
    int16_t at36 = 0;
    int16_t at38 = 0;  // also the second parameter letter of 3D items
    uint8_t at50 = 0;
    uint8_t at51 = 0;
    uint8_t at54 = 1;  // reserved
    uint8_t at55 = 0;
    uint8_t at56 = 0;
    uint8_t at57 = 0;
    uint8_t at58 = 0;
    uint8_t at59 = 0;
    uint8_t at60 = 0;
    Real at61 = 0.1L;        // reserved
    int16_t at111 = 36;      // also the first 3D grid count
    int16_t at113 = 36;      // also the second 3D grid count
    int16_t at115 = 36;      // reserved
    Real at281 = 0;
    Real at291 = 0;
    Real at301 = 0;
    Real at311 = 0;
    Real at321 = 0;
    Real at331 = 0;          // reserved
    Real at341 = 0;
    Real at351 = 0;
    Real at361 = 0;          // reserved
    std::array<Real, 5> at381{};  // 381..421: kind values of 3D items
    Real at431 = 0;
    Real at441 = 0;
    Real at451 = 0;          // reserved
};

#define ZV_ITEM_FIELD(Type, Name, storage)          \
    Type& Name() { return raw.storage; }            \
    const Type& Name() const { return raw.storage; }

// The accessors, by offset; the kind codes in the comments say whose meaning
// each one is.
struct ItemFields {
    ItemRawFields raw;  // packer only

    // 6: the second item a derived item is built from, -1 for none
    ZV_ITEM_FIELD(int16_t, SecondSource, at6)
    // 6, endpoint marker (derivation 125): which end of its segment, 0 or 2
    ZV_ITEM_FIELD(int16_t, MarkerEndpoint, at6)

    // 14, 210/211: rows of the field, 1..100
    ZV_ITEM_FIELD(int16_t, FieldRows, at14)
    // 14, polynomial: size of its defining points, 1..100
    ZV_ITEM_FIELD(int16_t, PolynomialPointSize, at14)

    // 16, 210/211: field display, 0 none, 1 slopes, 2 vectors
    ZV_ITEM_FIELD(int16_t, FieldDisplay, at16)
    // 16, 205/208/209: the line style chosen in the dialog, copied to lineStyle
    ZV_ITEM_FIELD(int16_t, ChosenLineStyle, at16)

    // 24, 218: point size of a series, 1..1000
    ZV_ITEM_FIELD(int16_t, SeriesPointSize, at24)
    // 24, 210/211: colour index of the trajectories
    ZV_ITEM_FIELD(int16_t, TrajectoryColour, at24)
    // 24, 201 with a web: parameter 1..23 (A..W) that drives the seed, or
    // when not positive a constant seed (the complement of the chosen row)
    ZV_ITEM_FIELD(int16_t, WebSeedSource, at24)
    // 24, 206: parameter 1..23 (A..W) linked to the start value, else none
    ZV_ITEM_FIELD(int16_t, IntegralParameter, at24)
    // 24, 207: the kind of the curve the circle rolls along
    ZV_ITEM_FIELD(int16_t, CycloidSourceKind, at24)

    // 32, 205: arrow heads, bit 0 at the first point, bit 1 at the second
    ZV_ITEM_FIELD(int16_t, SegmentArrows, at32)
    // 32, 209: coordinate form, 0 (x,y), 1 (r,t), 4 complex z
    ZV_ITEM_FIELD(int16_t, PointForm, at32)
    // 32, polynomial: degree, one less than its points
    ZV_ITEM_FIELD(int16_t, PolynomialDegree, at32)
    // 32, 203: the curve's variable as a letter 1..26 (A..Z), 0 for t
    ZV_ITEM_FIELD(int16_t, ParametricVariable, at32)

    // 36, polynomial: serial number
    ZV_ITEM_FIELD(int16_t, PolynomialSerial, at36)
    // 36, 215: how many numbers the list holds
    ZV_ITEM_FIELD(int16_t, ListCount, at36)
    // 36, evaluated copy (derivation 180): the letter code of the replaced parameter
    ZV_ITEM_FIELD(int16_t, EvaluatedCopyParameter, at36)

    // 38, 215: letter code the list's numbers are assigned to
    ZV_ITEM_FIELD(int16_t, ListLetter, at38)

    // 50, 202: "únicamente valores positivos de r"
    ZV_ITEM_FIELD(uint8_t, PositiveROnly, at50)
    // 50, 204/210: the restriction "0 <" (text slot 3) is active
    ZV_ITEM_FIELD(uint8_t, RestrictionActive, at50)

    // 51, polynomial: "puntos siempre visibles"
    ZV_ITEM_FIELD(uint8_t, PointsAlwaysVisible, at51)
    // 51, 209: the arc is dotted
    ZV_ITEM_FIELD(uint8_t, ArcDotted, at51)

    // 55, 204: "búsqueda larga"
    ZV_ITEM_FIELD(uint8_t, LongSearch, at55)
    // 55, 207: the circle rolls on the left of the direction of travel
    ZV_ITEM_FIELD(uint8_t, RollsLeft, at55)
    // 55, 209/212: complex form (z)
    ZV_ITEM_FIELD(uint8_t, ComplexForm, at55)
    // 55, 201 with a web: draw arrows
    ZV_ITEM_FIELD(uint8_t, WebArrows, at55)
    // 55, 208: set by the drawer when a piece of the line was drawn
    ZV_ITEM_FIELD(uint8_t, LineDrawn, at55)

    // 56, 204: the curve needs tracing (cleared once its components are stored)
    ZV_ITEM_FIELD(uint8_t, NeedsTracing, at56)
    // 56, 201 with a web: start with the segment from the axis
    ZV_ITEM_FIELD(uint8_t, WebInitialSegment, at56)
    // 56, 209: "espesar", lines two pixels wide
    ZV_ITEM_FIELD(uint8_t, Thickened, at56)
    // 56, 218: draw points of the series point size
    ZV_ITEM_FIELD(uint8_t, SeriesSizedPoints, at56)

    // 57, 201: "hacer periódica"
    ZV_ITEM_FIELD(uint8_t, PeriodicExplicit, at57)
    // 57, 204: "mirar", show the tracing while it happens
    ZV_ITEM_FIELD(uint8_t, WatchTracing, at57)
    // 57, 209: "mostrar arco" of a polar point
    ZV_ITEM_FIELD(uint8_t, ShowArc, at57)

    // 58, 203: "mostrar flecha a t ="
    ZV_ITEM_FIELD(uint8_t, ArrowAtT, at58)
    // 58, 205/209: coordinates in polar form (r,t)
    ZV_ITEM_FIELD(uint8_t, PolarForm, at58)

    // 59, 201: the item is an interpolating polynomial
    ZV_ITEM_FIELD(uint8_t, InterpolatingPolynomial, at59)
    // 59, 205: "puntos", the segment gets endpoint markers
    ZV_ITEM_FIELD(uint8_t, EndpointMarkers, at59)
    // 59, 209: "componentes", projections onto the axes
    ZV_ITEM_FIELD(uint8_t, ShowComponents, at59)

    // 60, 203: the pair is polar, (r(t), theta(t))
    ZV_ITEM_FIELD(uint8_t, PolarPair, at60)
    // 60, 212/218: connect the points
    ZV_ITEM_FIELD(uint8_t, ConnectPoints, at60)
    // 60, 201: a web is defined
    ZV_ITEM_FIELD(uint8_t, WebDefined, at60)
    // 60, 209: the projections onto the axes are dotted
    ZV_ITEM_FIELD(uint8_t, ComponentsDotted, at60)
    // 60, 205/208: set by the drawer when the drawn piece is not vertical
    ZV_ITEM_FIELD(uint8_t, NotVertical, at60)

    // 51, meshed 3D kinds: "sombrear", the two sides of a surface in "col 1" and "col 2"
    ZV_ITEM_FIELD(uint8_t, SurfaceShaded, at51)
    // 54, 3D kinds: the item box follows the item's points (else it is fixed)
    ZV_ITEM_FIELD(uint8_t, AutomaticBox, at54)
    // 58, meshed 3D kinds: "dibujo lento", grid lines point by point with hiding
    ZV_ITEM_FIELD(uint8_t, SlowDraw, at58)
    // 59, meshed 3D kinds: "espectro", the fill darkens with the height
    ZV_ITEM_FIELD(uint8_t, SpectrumColours, at59)
    // 60, meshed 3D kinds: "cuadrícula", quad outlines in the grid colour
    ZV_ITEM_FIELD(uint8_t, GridOutlines, at60)
    // 111 and 113, meshed 3D kinds: divisions of the first and second parameter
    ZV_ITEM_FIELD(int16_t, GridCount1, at111)
    ZV_ITEM_FIELD(int16_t, GridCount2, at113)

    // 111 and 113, 218: lowest and highest index of the sum
    ZV_ITEM_FIELD(int16_t, SeriesFirstIndex, at111)
    ZV_ITEM_FIELD(int16_t, SeriesLastIndex, at113)

    // 281, 203: where the arrow is shown, within the curve's interval
    ZV_ITEM_FIELD(Real, ParametricArrowT, at281)
    // 281, 206: where the antiderivative is 0
    ZV_ITEM_FIELD(Real, IntegralStart, at281)
    // 281, 207: "comienzo"
    ZV_ITEM_FIELD(Real, CycloidStart, at281)
    // 291 and 301, 207: radius (at least 1e-13) and arm
    ZV_ITEM_FIELD(Real, CycloidRadius, at291)
    ZV_ITEM_FIELD(Real, CycloidArm, at301)

    // 311 and 321, curves (201..203, 206): arrow size at the lower and upper
    // end, the sign giving the style
    ZV_ITEM_FIELD(Real, LowerEndArrow, at311)
    ZV_ITEM_FIELD(Real, UpperEndArrow, at321)
    // 311 and 321, 215: only numbers within [from, to] are drawn
    ZV_ITEM_FIELD(Real, ListFrom, at311)
    ZV_ITEM_FIELD(Real, ListTo, at321)

    // 341 and 351, periodic 201: start and length of the period
    ZV_ITEM_FIELD(Real, PeriodStart, at341)
    ZV_ITEM_FIELD(Real, PeriodLength, at351)
    // 341 and 351, 207: 1/radius and arm/radius
    ZV_ITEM_FIELD(Real, CycloidInverseRadius, at341)
    ZV_ITEM_FIELD(Real, CycloidArmRatio, at351)

    // 401, 411, 421 and 431, 208: the ends of the piece the drawer drew
    ZV_ITEM_FIELD(Real, DrawnLineX1, at381[2])
    ZV_ITEM_FIELD(Real, DrawnLineY1, at381[3])
    ZV_ITEM_FIELD(Real, DrawnLineX2, at381[4])
    ZV_ITEM_FIELD(Real, DrawnLineY2, at431)

    // 431 and 441, curves (201..203, 206): circle size at the lower and
    // upper end (negative open, positive filled)
    ZV_ITEM_FIELD(Real, LowerEndCircle, at431)
    ZV_ITEM_FIELD(Real, UpperEndCircle, at441)
    // 431, 201 with a web: the constant seed (shared with the lower-end circle)
    ZV_ITEM_FIELD(Real, WebSeed, at431)
    // 441, evaluated copy (derivation 180): the value put in for the parameter
    ZV_ITEM_FIELD(Real, EvaluatedCopyValue, at441)

    // 307, a surface made by turning a 2D profile about a line of its plane:
    // 24 the profile's kind; 281, 291, 301 the line a x + b y = c; 311 and 321
    // the profile's stretch; 341 and 351 the angles turned through; 36 and 32
    // the parameters tied to those bounds as end*100 + start (1..23 = A..W, 0
    // none); 38 the profile's letter (0: x for 201, t otherwise).
    ZV_ITEM_FIELD(int16_t, ProfileKind, at24)
    ZV_ITEM_FIELD(Real, RevolutionAxisA, at281)
    ZV_ITEM_FIELD(Real, RevolutionAxisB, at291)
    ZV_ITEM_FIELD(Real, RevolutionAxisC, at301)
    ZV_ITEM_FIELD(Real, ArcStart, at311)
    ZV_ITEM_FIELD(Real, ArcEnd, at321)
    ZV_ITEM_FIELD(Real, AngleStart, at341)
    ZV_ITEM_FIELD(Real, AngleEnd, at351)
    ZV_ITEM_FIELD(int16_t, ArcLinks, at36)
    ZV_ITEM_FIELD(int16_t, AngleLinks, at32)
    ZV_ITEM_FIELD(int16_t, ProfileLetter, at38)
};

#undef ZV_ITEM_FIELD

}  // namespace zv
