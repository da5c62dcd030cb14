-- A leaf blown across the menu scene.
return {
  name = "Leaf_3",
  folder = "texture/menu",
  width = 32,
  padding = 0,
  sprites = {{area = "Leaf_3", svg = "leaf.svg", anchor = {x = 16, y = 16}}},
}
