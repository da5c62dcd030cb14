#pragma once
// Amounts of the game's resources: prices, work profits, incomes and the level's stock, with the
// short icon texts that hints and build menus show.
#include <array>
#include <initializer_list>
#include <span>
#include <string>

// Index into every resource vector.
enum ResourceKind : int {
  kResourceFood = 0,
  kResourceWood = 1,
  kResourceMoney = 2,
  kResourceGas = 3,
  kResourceBone = 4,
};

inline constexpr int kResourceKindCount = 5;  // kinds the game knows; the most entries a vector has

// The text that the game's fonts draw as each kind's icon, indexed by ResourceKind.
extern const char* const ResourceGlyphs[kResourceKindCount];

// Text colour code for amounts the stock cannot pay. It holds the first value until start-up ends,
// when the application object switches it to the second.
inline constexpr const char* kShortageColourAtStart = "^FF0000FF";
inline constexpr const char* kShortageColourInGame = "^FF5555FF";
extern std::string g_sShortageColour;

// One signed amount per resource kind; negative amounts express a shortage. Every vector is made
// with the kind count of the application object. Where two vectors of different sizes meet, the
// entries one of them lacks count as 0.
class cResources {
 public:
  // The application object reports its kind count here (3 on the engine side, 5 in the game);
  // until it does, vectors have all the game's kinds. Counts outside 0..5 are logged and clamped.
  static void SetKindCount(int iCount);
  static int GetKindCount();

  cResources();  // all amounts 0
  // Takes the first amounts, one per kind; kinds beyond the given amounts are 0.
  explicit cResources(std::span<const int> amounts);
  cResources(std::initializer_list<int> amounts);

  int GetCount() const { return m_iCount; }
  int Get(int iKind) const;          // 0 for a kind this vector does not hold
  void Set(int iKind, int iAmount);  // a kind this vector does not hold is logged and ignored
  int GetTotal() const;              // sum of all amounts
  void Clear();
  bool IsZero() const;

  bool operator==(const cResources& other) const = default;
  // Sums and differences saturate at the limits of a 32-bit amount; the size stays this vector's.
  cResources& operator+=(const cResources& other);
  cResources& operator-=(const cResources& other);

  // Called on a stock: per kind the stock minus the price when that is 0 or less, else 0.
  cResources Shortage(const cResources& price) const;
  // Called on a stock: true when it pays every kind of the price.
  bool Covers(const cResources& price) const;

  // The non-zero amounts as magnitudes with their glyphs; coloured, a negative amount's number is
  // in the shortage colour and every glyph is white.
  std::string ToTextEx(bool bColoured) const;
  // Called on a price: its non-zero amounts with white glyphs, each number the stock cannot pay in
  // the shortage colour.
  std::string ToText(const cResources& stock) const;

 private:
  static void AppendColoured(std::string& sText, bool bShort, int iAmount, int iKind);

  // Fixed storage, so that prices and stocks are made without allocating; the kinds beyond the
  // count stay 0.
  std::array<int, kResourceKindCount> m_aAmounts{};
  int m_iCount;
};
