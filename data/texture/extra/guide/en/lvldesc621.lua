-- The strategy guide's description of level 621: one paragraph a key, ended by "<.>".
setLocale("desctext6210", "Rain has flooded one road, and a swarm of angry bees holds another.")
setLocale("desctext6211", "Start the water pump to drain the flood and run the generator to smoke out the bees, then gather eighty wood and eighty food.")
setLocale("desctext6212", "Tip: the machines burn fuel every second they run, and you have only thirty drums: start each one only when the crew is ready to go through.")
setLocale("desctext6213", "<.>")
