-- A leaf blown across the menu scene.
return {
  name = "Leaf_7",
  folder = "texture/menu",
  width = 32,
  padding = 0,
  sprites = {{area = "Leaf_7", svg = "leaf.svg", anchor = {x = 16, y = 16}}},
}
