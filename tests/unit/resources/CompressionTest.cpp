/*
 * Checks cDataManager's Compress and Uncompress, which turn a block of bytes into a zlib stream
 * and back. Valid streams must return the input with Z_OK, while cut or damaged ones must return
 * an empty vector and a negative code. Since an empty input also unpacks to an empty vector, the
 * result code is what tells success from failure. Some tests call zlib directly, to show that the
 * streams are readable by it and to build one that Compress does not make.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "engine/resources/DataManager.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel {
namespace {

std::vector<uint8_t> RandomBytes(size_t iSize, uint32_t uSeed) {
  // The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
  // platform and a failure can be repeated.
  std::mt19937 random(uSeed);
  std::vector<uint8_t> vBytes(iSize);
  for (uint8_t& b : vBytes) b = static_cast<uint8_t>(random());
  return vBytes;
}

// Sizes around the 16 KB pieces, and text that compresses far beyond one output piece.
std::vector<uint8_t> Payload(size_t iSize) {
  std::vector<uint8_t> vBytes = RandomBytes(iSize, static_cast<uint32_t>(iSize));
  // Every third byte is made equal, which leaves the data partly compressible, between pure noise
  // and plain repetition.
  for (size_t i = 0; i < iSize; i += 3) vBytes[i] = 'a';
  return vBytes;
}

class CompressionRoundTrip : public testing::TestWithParam<size_t> {};

TEST_P(CompressionRoundTrip, GivesTheInputBack) {
  const std::vector<uint8_t> vInput = Payload(GetParam());
  // No zlib code has the value -99, so finding Z_OK afterwards proves that the call stored its
  // result.
  int iCompressResult = -99;
  const std::vector<uint8_t> vPacked = cDataManager::Compress(vInput.data(), vInput.size(), &iCompressResult);
  EXPECT_EQ(iCompressResult, Z_OK);
  // Holds for the size 0 too: a zlib stream of no data still has its header and checksum.
  ASSERT_FALSE(vPacked.empty());
  int iResult = -99;
  EXPECT_EQ(cDataManager::Uncompress(vPacked.data(), vPacked.size(), &iResult), vInput);
  EXPECT_EQ(iResult, Z_OK);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CompressionRoundTrip,
                         testing::Values(0, 1, 16383, 16384, 16385, 3 * 16384, 200000));

TEST(Compression, HighlyCompressibleDataSpansManyOutputPieces) {
  // One mebibyte is 64 times 16384, while the packed form is below 16384 bytes. A single piece of
  // input must therefore fill the output many times over, and a loop that takes output once per
  // input piece would lose data.
  const std::vector<uint8_t> vInput(1 << 20, 'x');
  const std::vector<uint8_t> vPacked = cDataManager::Compress(vInput.data(), vInput.size());
  ASSERT_LT(vPacked.size(), 16384u);
  int iResult = -99;
  EXPECT_EQ(cDataManager::Uncompress(vPacked.data(), vPacked.size(), &iResult), vInput);
  EXPECT_EQ(iResult, Z_OK);
}

TEST(Compression, IsAZlibStreamAtBestCompression) {
  const std::vector<uint8_t> vInput = test::Bytes("{\"game_mode\" : \"single\"}");
  const std::vector<uint8_t> vPacked = cDataManager::Compress(vInput.data(), vInput.size());
  ASSERT_GE(vPacked.size(), 2u);
  // 0x78 announces deflate with a 32 KB window, and the top two bits of 0xDA announce the highest
  // compression class.
  EXPECT_EQ(vPacked[0], 0x78);
  EXPECT_EQ(vPacked[1], 0xDA);
  std::vector<uint8_t> vOut(vInput.size());
  // On entry this is the room in the buffer, and zlib replaces it with the number of bytes
  // written.
  uLongf iOutSize = vOut.size();
  EXPECT_EQ(uncompress(vOut.data(), &iOutSize, vPacked.data(), vPacked.size()), Z_OK);
  EXPECT_EQ(vOut, vInput);
}

TEST(Compression, EveryTruncationIsAnErrorWithNoData) {
  const std::vector<uint8_t> vInput = Payload(40000);
  const std::vector<uint8_t> vPacked = cDataManager::Compress(vInput.data(), vInput.size());
  // The cuts cover no input, half a header, the header alone, and places within the data. Taking
  // off 4 bytes removes exactly the Adler-32 checksum, so all the data is there and the stream
  // must still be refused as unfinished.
  for (size_t iCut : {size_t{0}, size_t{1}, size_t{2}, size_t{100}, vPacked.size() / 2, vPacked.size() - 4,
                      vPacked.size() - 1}) {
    int iResult = Z_OK;
    EXPECT_TRUE(cDataManager::Uncompress(vPacked.data(), iCut, &iResult).empty()) << "cut at " << iCut;
    EXPECT_LT(iResult, 0) << "cut at " << iCut;
  }
}

TEST(Compression, CorruptStreamsAreErrorsWithNoData) {
  const std::vector<uint8_t> vRandom = RandomBytes(5000, 7);
  int iResult = Z_OK;
  EXPECT_TRUE(cDataManager::Uncompress(vRandom.data(), vRandom.size(), &iResult).empty());
  EXPECT_LT(iResult, 0);

  const std::vector<uint8_t> vInput = Payload(5000);
  std::vector<uint8_t> vPacked = cDataManager::Compress(vInput.data(), vInput.size());
  vPacked[vPacked.size() - 2] ^= 0xFF;  // the Adler-32 checksum no longer matches
  // The data itself unpacks correctly before the checksum is compared, so Uncompress has to drop
  // output it already holds.
  EXPECT_TRUE(cDataManager::Uncompress(vPacked.data(), vPacked.size(), &iResult).empty());
  EXPECT_EQ(iResult, Z_DATA_ERROR);
}

TEST(Compression, StreamWithAPresetDictionaryIsADataError) {
  const std::vector<uint8_t> vInput = test::Bytes("needs a dictionary");
  z_stream stream{};
  ASSERT_EQ(deflateInit(&stream, 9), Z_OK);
  const std::vector<uint8_t> vDictionary = test::Bytes("dictionary");
  // The dictionary has to be set before the first call of deflate. It is flagged in the stream
  // header, and inflate then stops with Z_NEED_DICT, a positive code that a check for negative
  // values alone would miss. Uncompress is expected to report it as Z_DATA_ERROR.
  ASSERT_EQ(deflateSetDictionary(&stream, vDictionary.data(), static_cast<uInt>(vDictionary.size())), Z_OK);
  std::vector<uint8_t> vPacked(256);
  stream.next_in = const_cast<Bytef*>(vInput.data());
  stream.avail_in = static_cast<uInt>(vInput.size());
  stream.next_out = vPacked.data();
  stream.avail_out = static_cast<uInt>(vPacked.size());
  ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  vPacked.resize(stream.total_out);
  deflateEnd(&stream);

  int iResult = Z_OK;
  EXPECT_TRUE(cDataManager::Uncompress(vPacked.data(), vPacked.size(), &iResult).empty());
  EXPECT_EQ(iResult, Z_DATA_ERROR);
}

TEST(Compression, BytesAfterTheStreamAreIgnored) {
  const std::vector<uint8_t> vInput = test::Bytes("profile text");
  std::vector<uint8_t> vPacked = cDataManager::Compress(vInput.data(), vInput.size());
  vPacked.push_back(0x55);
  int iResult = -99;
  EXPECT_EQ(cDataManager::Uncompress(vPacked.data(), vPacked.size(), &iResult), vInput);
  EXPECT_EQ(iResult, Z_OK);
}

TEST(Compression, ResultMayBeLeftOut) {
  const std::vector<uint8_t> vInput = test::Bytes("x");
  const std::vector<uint8_t> vPacked = cDataManager::Compress(vInput.data(), vInput.size());
  EXPECT_EQ(cDataManager::Uncompress(vPacked.data(), vPacked.size(), nullptr), vInput);
  // One byte is a cut stream, so this takes the failing path with no place for the result, as the
  // line above does for the successful one.
  EXPECT_TRUE(cDataManager::Uncompress(vPacked.data(), 1, nullptr).empty());
}

}  // namespace
}  // namespace qel
