/*
 * Turns level triangles and zones into a Detour navigation mesh with Recast and answers position,
 * path and ray queries on it. Building tries a shipped file, then a cache file, and voxelises the
 * geometry only when neither can be used. Both files are named by a hash of geometry and settings,
 * so a changed level looks for a different file. Whatever their source, the tile bytes go through
 * one adopting step that creates the Detour mesh and its query object. Queries first snap a point
 * to a polygon; a reference of 0 means none was found, or no mesh is loaded.
 */
#include "engine/nav/NavMesh.h"

#include <Recast.h>
#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/nav/NavMeshDetail.h"

namespace engine {

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Vec3 is handed to Recast and Detour as float[3]");

namespace {

const float* data(const Vec3& v) { return &v.x; }
float* data(Vec3& v) { return &v.x; }

// ---- Hashing (cache keys and the check sum of cache files) ------------------------------------

struct Fnv1a {
  // The FNV-1a starting value. Each add carries on from the current value, so several calls give
  // the same hash as one call over the joined bytes, and their order matters.
  std::uint64_t value = 14695981039346656037ull;
  void add(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
};

// Bumped whenever the build recipe below changes, so old cache files stop matching.
constexpr std::uint32_t kBuildRecipe = 1;
// The area of floor inside a zone (any other walkable floor is RC_WALKABLE_AREA).
constexpr unsigned char kZoneArea = 1;
constexpr char kCacheMagic[8] = {'P', 'H', 'N', 'A', 'V', 'M', 'S', 'H'};

// Written and read as raw memory, so the field order, sizes and byte order are the file format.
// The size and hash cover only the tile bytes that follow the header.
struct CacheHeader {
  char magic[8];
  std::uint32_t recipe;
  std::uint32_t payloadSize;
  std::uint64_t payloadHash;
};

// ---- Building ---------------------------------------------------------------------------------

template <class T, void (*Free)(T*)>
struct RcDeleter {
  // The matching Recast free function is part of the type, so every early return in buildTile
  // releases what was allocated up to there.
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RcDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RcDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RcDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RcDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RcDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Needs at least one vertex, since the bounds are taken from the address of the first.
rcConfig makeConfig(const NavSettings& s, const NavGeometry& g) {
  rcConfig cfg{};
  // Cells of a third of the agent radius: a doorway a few centimetres wider than the agent stays
  // open after the walls are pushed out by the radius. Heights finer, for steps.
  cfg.cs = std::max(s.agentRadius / 3.0f, 0.05f);
  cfg.ch = cfg.cs / 3.0f;
  cfg.walkableSlopeAngle = s.maxSlope;
  // These limits are counted in cells and rounded against the agent: height and radius up, climb
  // down. With a radius of 0.12, cs is held at 0.05 and ch is about 0.0167; a height of 1.79 then
  // gives 107.4, so 108 cells, a climb of 0.33 gives 19.8, so 19, and the radius 2.4, so 3.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas are numbers of cells, so the real size grows with cs: at cs 0.1, 64 cells are
  // 0.64 square metres and 400 cells are 4.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(data(g.vertices[0]), static_cast<int>(g.vertices.size()), cfg.bmin, cfg.bmax);
  // Voxel tops round surfaces up to the next cell boundary; starting the grid half a cell low puts
  // whole-centimetre floors mid-cell, and the finished mesh is lowered by that half cell again.
  cfg.bmin[1] -= cfg.ch * 0.5f;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

// Walkable unless steeper than the slope limit. Both faces count: colliders do not promise a
// winding, and a downward face is never stood on anyway (the solid above leaves no headroom).
std::vector<unsigned char> walkableAreas(const NavGeometry& g, float maxSlope) {
  const float minUp = std::cos(maxSlope * mathf::deg2rad);
  std::vector<unsigned char> areas(g.indices.size() / 3, RC_NULL_AREA);
  for (std::size_t t = 0; t < areas.size(); ++t) {
    Vec3 a = g.vertices[g.indices[3 * t]], b = g.vertices[g.indices[3 * t + 1]], c = g.vertices[g.indices[3 * t + 2]];
    Vec3 n = Vec3::cross(b - a, c - a);
    float len = n.length();
    // A unit normal's upward part is the cosine of the slope. With a limit of 45 degrees minUp is
    // about 0.707, so a 30 degree ramp (0.866) passes and a wall (0) does not. Triangles without
    // area have no normal and stay RC_NULL_AREA, which also avoids dividing by zero.
    if (len > 0 && std::fabs(n.y) / len >= minUp) areas[t] = RC_WALKABLE_AREA;
  }
  return areas;
}

// The Detour tile data of the geometry (dtAlloc'd), or null with `problem` set.
unsigned char* buildTile(const NavGeometry& g, const NavSettings& s, int& size, std::string& problem) {
  // Logging is off, so a failure reaches the caller only through `problem`.
  rcContext ctx(false);
  rcConfig cfg = makeConfig(s, g);
  const int vertCount = static_cast<int>(g.vertices.size());
  const int triCount = static_cast<int>(g.indices.size() / 3);

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    problem = "the level is too large to voxelise";
    return nullptr;
  }
  std::vector<unsigned char> areas = walkableAreas(g, s.maxSlope);
  if (!rcRasterizeTriangles(&ctx, data(g.vertices[0]), vertCount, g.indices.data(), areas.data(), triCount, *solid,
                            cfg.walkableClimb)) {
    problem = "rasterising the level's triangles failed";
    return nullptr;
  }
  // This filter can make spans walkable again, so it has to run before the ledge filter; run after
  // it, it could undo the ledges just removed.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  // Erosion comes before the zones are marked: marking leaves unwalkable cells alone, so a zone
  // cannot bring back floor that was taken away beside a wall. Any failure here leaves `regions`
  // false, which skips the zones and ends in the error return below.
  bool regions = chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
                 rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
  // Zones are marked before the regions are found, so that no polygon reaches across a zone's edge.
  for (const NavZone& z : regions ? g.zones : std::vector<NavZone>{}) {
    const Quat turn = Quat::euler(0, z.yaw, 0);
    float footprint[4 * 3];
    // The corners go round the rectangle as (-x,-z), (+x,-z), (+x,+z), (-x,+z); a crossed order
    // would not be a convex polygon. Yaw leaves them all at the centre's height, so the vertical
    // extent is passed separately: a centre at y 1 with size.y 2 marks floor from 0 to 2.
    for (int i = 0; i < 4; ++i) {
      const Vec3 corner = z.center + turn * Vec3{(i == 1 || i == 2) ? z.size.x / 2 : -z.size.x / 2, 0,
                                                 i >= 2 ? z.size.z / 2 : -z.size.z / 2};
      footprint[3 * i] = corner.x, footprint[3 * i + 1] = corner.y, footprint[3 * i + 2] = corner.z;
    }
    rcMarkConvexPolyArea(&ctx, footprint, 4, z.center.y - z.size.y / 2, z.center.y + z.size.y / 2, kZoneArea, *chf);
  }
  if (!regions || !rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    problem = "finding the walkable regions failed";
    return nullptr;
  }
  solid.reset();

  ContourSet contours(rcAllocContourSet());
  PolyMesh poly(rcAllocPolyMesh());
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!contours || !poly || !detail ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) ||
      !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    problem = "turning the walkable regions into polygons failed";
    return nullptr;
  }
  // Checked apart from the tile builder, which also refuses an empty mesh but would then be
  // reported as a mesh that is too large.
  if (poly->npolys == 0) {
    problem = "the level has no floor wide and high enough for an agent";
    return nullptr;
  }
  // The query filters pass flagged polygons.
  for (int i = 0; i < poly->npolys; ++i)
    poly->flags[i] = poly->areas[i] == kZoneArea ? NavMesh::Impl::kZoneFlag : NavMesh::Impl::kFloorFlag;
  // Undoes the half cell from makeConfig. Detail vertices are world positions and are lowered one
  // by one; polygon vertices are cell coordinates counted from bmin, so lowering the tile's bounds
  // further down moves them. Both shifts must stay equal, or the two meshes drift apart.
  const float halfCell = cfg.ch * 0.5f;
  for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= halfCell;

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the agent's sizes in world units, so these are the settings themselves and not
  // the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.bmin[1] -= halfCell;
  params.bmax[1] -= halfCell;
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* tile = nullptr;
  if (!dtCreateNavMeshData(&params, &tile, &size)) {
    problem = "the walkable mesh is too large for one nav mesh tile";
    return nullptr;
  }
  return tile;
}

// ---- Cache files ------------------------------------------------------------------------------

// The tile data of a cache file (dtAlloc'd), or null; `problem` is set when a file was there but
// could not be used.
unsigned char* readCache(const std::filesystem::path& file, int& size, std::string& problem) {
  std::error_code ec;
  // A missing file is the normal first run: null comes back and `problem` stays as it was.
  if (!std::filesystem::exists(file, ec)) return nullptr;
  std::ifstream in(file, std::ios::binary);
  CacheHeader header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::memcmp(header.magic, kCacheMagic, sizeof kCacheMagic) != 0 || header.recipe != kBuildRecipe) {
    problem = "nav mesh cache file " + file.string() + " is not a nav mesh of this version; rebuilding it";
    return nullptr;
  }
  std::vector<char> payload;
  Fnv1a hash;
  // The sizes are compared before anything is allocated, so a damaged payloadSize cannot ask for a
  // huge buffer. With the 24-byte header, a file of 1024 bytes must announce exactly 1000. The
  // hash then catches changed bytes in a file of the right length.
  bool whole = std::filesystem::file_size(file, ec) == sizeof header + header.payloadSize;
  if (whole) {
    payload.resize(header.payloadSize);
    whole = bool(in.read(payload.data(), static_cast<std::streamsize>(payload.size())));
    hash.add(payload.data(), payload.size());
  }
  if (!whole || hash.value != header.payloadHash) {
    problem = "nav mesh cache file " + file.string() + " is damaged; rebuilding it";
    return nullptr;
  }
  auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<int>(payload.size()), DT_ALLOC_PERM));
  std::memcpy(tile, payload.data(), payload.size());
  size = static_cast<int>(payload.size());
  return tile;
}

// Written beside and renamed over, so a crash never leaves half a file under the real name.
bool writeCache(const std::filesystem::path& file, const unsigned char* tile, int size) {
  std::error_code ec;
  // The error is not looked at here: without the directory the stream below fails to open, and the
  // check after the flush returns false.
  std::filesystem::create_directories(file.parent_path(), ec);
  CacheHeader header{};
  std::memcpy(header.magic, kCacheMagic, sizeof kCacheMagic);
  header.recipe = kBuildRecipe;
  header.payloadSize = static_cast<std::uint32_t>(size);
  Fnv1a hash;
  hash.add(tile, static_cast<std::size_t>(size));
  header.payloadHash = hash.value;
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    // The inner block closes the file before the rename, which some platforms refuse for an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(tile), size);
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

}  // namespace

// ---- NavGeometry ------------------------------------------------------------------------------

void NavGeometry::addTriangle(Vec3 a, Vec3 b, Vec3 c) {
  int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {first, first + 1, first + 2});
}

// `size` is the full extent, and the box turns about its centre. The bits of i choose the side on
// each axis: corner 5 is 1 + 4, so (+h.x, -h.y, +h.z). Each face lists its corners in order round
// the edge and is split along the diagonal from its first to its third.
void NavGeometry::addBox(Vec3 center, Vec3 size, Quat rotation) {
  int first = static_cast<int>(vertices.size());
  Vec3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    Vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    vertices.push_back(center + rotation * corner);
  }
  // Two triangles per face, by corner bits (x = 1, y = 2, z = 4).
  static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : faces)
    indices.insert(indices.end(), {first + f[0], first + f[1], first + f[2], first + f[0], first + f[2], first + f[3]});
}

float NavPath::length() const {
  float total = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) total += Vec3::distance(corners[i - 1], corners[i]);
  return total;
}

// ---- NavMesh::Impl ----------------------------------------------------------------------------

void NavMesh::Impl::reset() {
  // The query keeps a pointer to the mesh, so it goes first. Both calls accept null, so a reset
  // may be repeated or follow a half-finished adopt.
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
  query = nullptr;
  mesh = nullptr;
}

// Takes over `tile` whether it succeeds or not, so callers must not use or free it afterwards. It
// must come from dtAlloc, because DT_TILE_FREE_DATA makes the mesh release it with Detour's own
// allocator. After a failure neither mesh nor query is left.
bool NavMesh::Impl::adopt(unsigned char* tile, int size) {
  reset();
  mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(tile, size, DT_TILE_FREE_DATA))) {
    dtFree(tile);  // a failed init leaves the tile with us
    reset();
    return false;
  }
  query = dtAllocNavMeshQuery();
  if (!query || dtStatusFailed(query->init(mesh, kMaxQueryNodes))) {
    reset();
    return false;
  }
  return true;
}

// `onMesh` has a meaning only when the result is not 0.
dtPolyRef NavMesh::Impl::nearest(const Vec3& p, const Vec3& halfExtents, Vec3& onMesh) const {
  if (!query) return 0;
  dtPolyRef ref = 0;
  if (dtStatusFailed(query->findNearestPoly(data(p), data(halfExtents), &filter, &ref, data(onMesh)))) return 0;
  // Detour clamps a box beyond the tile's bounds onto the tile: a floor far above or below would
  // pass. Keep only points inside the box asked about.
  for (int axis = 0; axis < 3; ++axis)
    if (std::fabs(onMesh[axis] - p[axis]) > halfExtents[axis] + 1e-4f) return 0;
  return ref;
}

dtPolyRef NavMesh::Impl::nearestAnywhere(const Vec3& p, Vec3& onMesh) const {
  // Tries half extents of 0.5, 2, 8 and 32, smallest first, and stops at the first hit; the next
  // step, 128, is past the limit. A point 5 away from the floor along x is missed twice and found
  // at 8. The height reach is at least 2 from the start.
  for (float reach = 0.5f; reach <= 64.0f; reach *= 4.0f)
    if (dtPolyRef ref = nearest(p, {reach, std::max(reach, 2.0f), reach}, onMesh)) return ref;
  return 0;
}

// ---- NavMesh ----------------------------------------------------------------------------------

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs to delete it.
NavMesh::~NavMesh() = default;

// Covers every input that buildTile reads, so a new setting or zone field that affects the build
// has to be hashed here too. Raw float bytes are hashed in order: the same triangles added in
// another order give another key. The result is 16 hex digits padded with zeros.
std::string NavMesh::cacheKey(const NavGeometry& geometry, const NavSettings& settings) {
  Fnv1a hash;
  hash.add(&kBuildRecipe, sizeof kBuildRecipe);
  const int detourVersion = DT_NAVMESH_VERSION;
  hash.add(&detourVersion, sizeof detourVersion);
  const float s[] = {settings.agentRadius, settings.agentHeight, settings.maxClimb, settings.maxSlope};
  hash.add(s, sizeof s);
  hash.add(geometry.vertices.data(), geometry.vertices.size() * sizeof(Vec3));
  hash.add(geometry.indices.data(), geometry.indices.size() * sizeof(int));
  for (const NavZone& z : geometry.zones) {
    const float zone[] = {z.center.x, z.center.y, z.center.z, z.size.x, z.size.y, z.size.z, z.yaw};
    hash.add(zone, sizeof zone);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value));
  return text;
}

// A return of true can still leave a warning in message_, for instance when a damaged cache file
// was replaced by a fresh build.
bool NavMesh::build(const NavGeometry& geometry, const NavSettings& settings, const std::string& cacheDir,
                    const std::string& shippedDir) {
  // The old mesh is dropped first, so a failed build leaves no mesh at all, not the previous one.
  clear();
  settings_ = settings;
  if (geometry.empty()) {
    message_ = "no static solid geometry to build the nav mesh from";
    return false;
  }
  std::filesystem::path file;
  int size = 0;
  // This directory is only read. `file` is set only for cacheDir, so a fresh build is never
  // written here.
  if (!shippedDir.empty()) {
    std::filesystem::path shipped = std::filesystem::path(shippedDir) / (cacheKey(geometry, settings) + ".navmesh");
    if (unsigned char* tile = readCache(shipped, size, message_)) {
      if (impl_->adopt(tile, size)) {
        origin_ = Origin::Shipped;
        return true;
      }
      message_ = "nav mesh file " + shipped.string() + " holds no usable mesh; building it";
    }
  }
  if (!cacheDir.empty()) {
    file = std::filesystem::path(cacheDir) / (cacheKey(geometry, settings) + ".navmesh");
    if (unsigned char* tile = readCache(file, size, message_)) {
      if (impl_->adopt(tile, size)) {
        origin_ = Origin::Cache;
        return true;
      }
      message_ = "nav mesh cache file " + file.string() + " holds no usable mesh; rebuilding it";
    }
  }
  std::string problem;
  unsigned char* tile = buildTile(geometry, settings, size, problem);
  if (!tile) {
    message_ = "no nav mesh: " + problem;
    return false;
  }
  // Must come before adopt, which takes over the tile: Detour writes its links into those bytes,
  // or they are freed on failure. A failed write only leaves a message, since the mesh in memory
  // is still usable.
  if (!file.empty() && !writeCache(file, tile, size))
    message_ = "could not write the nav mesh cache file " + file.string();
  if (!impl_->adopt(tile, size)) {
    message_ = "no nav mesh: Detour refused the built mesh";
    return false;
  }
  origin_ = Origin::Built;
  return true;
}

void NavMesh::clear() {
  impl_->reset();
  origin_ = Origin::None;
  message_.clear();
}

bool NavMesh::ready() const { return impl_->query != nullptr; }

std::optional<Vec3> NavMesh::samplePosition(Vec3 point, float maxDistance) const {
  Vec3 onMesh;
  if (maxDistance < 0 || !impl_->nearest(point, {maxDistance, maxDistance, maxDistance}, onMesh)) return std::nullopt;
  // The search covers a box, whose corners lie farther away than maxDistance. With a limit of 1, a
  // point off by 0.9 in both x and z passes the box but is about 1.27 away and is dropped here.
  if (Vec3::distance(point, onMesh) > maxDistance) return std::nullopt;
  return onMesh;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point) const {
  Vec3 onMesh;
  if (!impl_->nearestAnywhere(point, onMesh)) return std::nullopt;
  return onMesh;
}

NavPath NavMesh::calculatePath(Vec3 from, Vec3 to, bool avoidZones) const {
  NavPath path;
  Impl& m = *impl_;
  Vec3 start, end;
  // The start must be close to the mesh, while the target may be well off it and is moved to the
  // nearest floor found. Without a mesh both references are 0, so the null query is not touched.
  dtPolyRef startRef = m.nearest(from, {settings_.agentRadius * 2, settings_.agentHeight, settings_.agentRadius * 2}, start);
  dtPolyRef endRef = m.nearestAnywhere(to, end);
  if (!startRef || !endRef) return path;

  constexpr int kMaxPolys = 1024;
  dtPolyRef polys[kMaxPolys];
  int polyCount = 0;
  const dtQueryFilter& filter = avoidZones ? m.outsideZones : m.filter;
  dtStatus status = m.query->findPath(startRef, endRef, data(start), data(end), &filter, polys, &polyCount, kMaxPolys);
  if (dtStatusFailed(status) || polyCount == 0) return path;
  // If the target cannot be reached, Detour returns the way to the polygon it found nearest to it.
  // The end point is then pulled onto that last polygon, so that the straight path ends inside the
  // polygons it is given.
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
  if (polys[polyCount - 1] != endRef) m.query->closestPointOnPoly(polys[polyCount - 1], data(end), data(end), nullptr);

  constexpr int kMaxCorners = 256;
  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  m.query->findStraightPath(data(start), data(end), polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxCorners);
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back({corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]});
  // Reaching the last polygon is not enough: with an agent radius of 0.3, a target 1 metre off the
  // mesh gives Partial even though its nearest floor was reached.
  path.status = partial || Vec3::distance(end, to) > settings_.agentRadius ? NavPath::Status::Partial
                                                                           : NavPath::Status::Complete;
  return path;
}

std::optional<NavRaycastHit> NavMesh::raycast(Vec3 from, Vec3 to) const {
  Impl& m = *impl_;
  Vec3 start;
  dtPolyRef startRef = m.nearest(from, {settings_.agentRadius * 2, settings_.agentHeight, settings_.agentRadius * 2}, start);
  // A start off the mesh counts as blocked at once, with distance 0 and no normal; an empty result
  // is kept for a clear way.
  if (!startRef) return NavRaycastHit{from, Vec3::zero(), 0};
  float t = 0;
  Vec3 normal;
  dtPolyRef visited[256];
  int visitedCount = 0;
  if (dtStatusFailed(m.query->raycast(startRef, data(start), data(to), &m.filter, &t, data(normal), visited,
                                      &visitedCount, 256)))
    return NavRaycastHit{start, Vec3::zero(), 0};
  if (t > 1.0f) return std::nullopt;  // FLT_MAX: nothing in the way
  // t is the fraction of the way from the snapped start: from x 0 to x 10, a t of 0.25 puts the
  // hit at 2.5.
  Vec3 hit = Vec3::lerpUnclamped(start, to, t);
  return NavRaycastHit{hit, normal, Vec3::distance(start, hit)};
}

}  // namespace engine
