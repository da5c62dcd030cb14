-- A leaf blown across the menu scene.
return {
  name = "Leaf_5",
  folder = "texture/menu",
  width = 32,
  padding = 0,
  sprites = {{area = "Leaf_5", svg = "leaf.svg", anchor = {x = 16, y = 16}}},
}
